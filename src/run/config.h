// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// PADIX.INI, section "Padix": the language, the device model, its port and its timing.
#include <cstdint>
#include <optional>
#include <string>

#include "common/numbers.h"
#include "platform/profile.h"

namespace padix::run {

inline constexpr const char* kIniName = "PADIX.INI";
inline constexpr const char* kSection = "Padix";

struct Configuracio {
  std::string idioma = "CATALA";  // "CATALA" or "ESPAÑOL"
  std::string model = "ZETA";     // upper case; empty or unknown means no device
  i16 port = 0;                   // 0 automatic, 1..6 LPT1, LPT2, COM1..COM4
  std::int32_t retard_port = 0;
  i16 interval_lectura = 100;     // press poller interval, ms
  bool so = true;
  // "AvisTauleta": the box of message 113 when no device is found; "No" leaves the message
  // in the status bar only, for a machine that runs the on-screen tablet on purpose.
  bool avis_tauleta = true;
  // "EsperaFinestra": seconds a launched program has to show its window (1..3600).
  int espera_finestra_s = 30;
};

// Reads section "Padix" of the file; absent keys give the defaults. Without an "Idioma" value
// the language is idioma_sense_clau (the program passes the desktop's).
Configuracio llegeix_configuracio(platform::ProfileFiles& profiles, const std::string& ini_path,
                                  const std::string& idioma_sense_clau = "CATALA");

// Writes "Port", "RetardPort", "Interval" and "So", in that order. False when a write failed.
bool desa_configuracio(platform::ProfileFiles& profiles, const std::string& ini_path,
                       const Configuracio& c);

// Writes the language the menu chose ("CATALA" or "ESPAÑOL") as key "Idioma".
bool desa_idioma(platform::ProfileFiles& profiles, const std::string& ini_path,
                 const std::string& idioma);
// What to tell the user, in the current language, when that write failed: the menus have
// changed, but the next start brings the old language back.
std::string text_idioma_no_desat(const std::string& ini_path);

// Writes "AvisTauleta" as "Si" or "No".
bool desa_avis_tauleta(platform::ProfileFiles& profiles, const std::string& ini_path, bool on);

// "LPT1".."COM4" give 1..6, anything else 0.
i16 codi_port(const std::string& port_value);
// 1 "LPT1" .. 6 "COM4", 7 "USB", anything else "????".
std::string nom_port(int code);
// The text a profile value gets for a number: one blank before a value that is not negative.
std::string text_numero(long long v);

// The integer a profile value holds, read as the Windows profile call reads it: an optional
// sign and the digits that follow; 0 when the text does not start with a number.
long long enter_del_perfil(const std::string& text);

}  // namespace padix::run
