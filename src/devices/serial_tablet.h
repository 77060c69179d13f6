// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The serial touch tablet ("NOVA"): its command and reply operations, the two receive modes,
// the position packets and the start-up sequence, over a platform serial port.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/numbers.h"
#include "devices/packet_stream.h"
#include "platform/beep.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/serial_port.h"

namespace padix::devices {

// What the tablet's answer to "@I" must contain when PADIX.INI names nothing else.
inline constexpr const char* kIdentificacioNova = "NOVA TOUCH V1.0";

class TauletaNova {
 public:
  TauletaNova(platform::SerialPort& port, platform::Clock& clock, platform::Dialogs& dialogs,
              platform::Beep& beep);

  // Reply limit in seconds (RetardPort); the 15-character text the "@I" reply must contain.
  std::int32_t retard_port = 0;
  std::string identificacio = kIdentificacioNova;

  // A decoded packet (packet mode).
  std::function<void(PuntNova)> en_posicio;
  // The port went away (false) mid-run; the owner looks for it again.
  std::function<void(bool)> en_connexio;
  // The device of the last successful start-up: where to look when it goes away.
  std::string cami;
  // Why the last start-up failed, for the user; empty when it did not fail or said so itself.
  std::string motiu;

  i16 mode_serie = 0;  // 0 replies, 1 packets
  std::string resposta_serie;
  // Packets decoded since the port was opened; the configuration counts new ones only.
  long paquets = 0;
  PuntNova darrer_paquet;

  // Closes the port if open and opens path at 9600,N,8,1 in reply mode. A failure shows the
  // system's text in an exclamation box, unless quiet (looking for a port that went away).
  bool obre(const std::string& path, bool quiet = false);
  void tanca();
  bool obert() const { return port_.is_open(); }

  bool envia_ordre(const std::string& ordre);
  std::string llegeix_resposta();
  bool ordre_tauleta(const std::string& ordre, const std::string& esperat);

  // The start-up sequence: reset, identification, settings, then packets.
  static constexpr int kIntentsReset = 4;
  bool inicialitza(const std::string& path, bool quiet = false);

 private:
  void rep(const std::string& bytes);
  void error(const std::string& text, bool lost);

  platform::SerialPort& port_;
  platform::Clock& clock_;
  platform::Dialogs& dialogs_;
  platform::Beep& beep_;
  ReceptorPaquets receptor_;
  i16 mode_paquets_ = 0;  // the mode of the previous arrival
};

}  // namespace padix::devices
