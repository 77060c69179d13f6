// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "devices/serial_tablet.h"

#include <algorithm>

#include "i18n/device_texts.h"

namespace padix::devices {

TauletaNova::TauletaNova(platform::SerialPort& port, platform::Clock& clock,
                         platform::Dialogs& dialogs, platform::Beep& beep)
    : port_(port), clock_(clock), dialogs_(dialogs), beep_(beep) {
  port_.on_receive([this](const std::string& bytes) { rep(bytes); });
  port_.on_error([this](const std::string& text, bool lost) { error(text, lost); });
}

bool TauletaNova::obre(const std::string& path, bool quiet) {
  if (port_.is_open()) port_.close();
  mode_serie = 0;
  resposta_serie.clear();
  receptor_.buida();
  if (!port_.open(path, platform::SerialSettings{9600, 8, 'N', 1})) {
    if (quiet) return false;
    std::string text = port_.error_text();
    if (text.empty()) text = "No es pot obrir " + path;
    // A missing right has a fix the user can make; the system's words do not say it.
    dialogs_.message_box(port_.permission_denied() ? text_permis_serie(path) : path + ": " + text,
                         "Padix", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return false;
  }
  port_.flush_input();
  return true;
}

void TauletaNova::tanca() {
  if (port_.is_open()) port_.close();
  receptor_.buida();
}

bool TauletaNova::envia_ordre(const std::string& ordre) {
  port_.write(ordre + "\r");
  return true;
}

std::string TauletaNova::llegeix_resposta() {
  std::string result;
  // The reply arrives through the window's events, which run while it is awaited.
  const int limit = std::max(1, retard_port * 1000);
  clock_.wait_until(
      [&] {
        result += resposta_serie;
        resposta_serie.clear();
        return result.find('\r') != std::string::npos || !port_.is_open();
      },
      limit, 10);
  return result;
}

bool TauletaNova::ordre_tauleta(const std::string& ordre, const std::string& esperat) {
  envia_ordre(ordre);
  return llegeix_resposta() == esperat + "\r";
}

bool TauletaNova::inicialitza(const std::string& path, bool quiet) {
  motiu.clear();
  if (!obre(path, quiet)) return false;
  // A tablet left streaming (a hand on it at start, or Padix ended while it sent packets)
  // answers the reset among packets: once reset it is quiet, so the reset is sent again.
  // A tablet that answers nothing is not asked again.
  bool reset = false;
  for (int attempt = 0; attempt < kIntentsReset && !reset; ++attempt) {
    if (attempt > 0) {
      port_.flush_input();
      resposta_serie.clear();
    }
    envia_ordre("@Z0");
    const std::string reply = llegeix_resposta();
    reset = reply == "#0\r";
    if (reply.empty() || !port_.is_open()) break;
  }
  if (!reset) return false;
  envia_ordre("@I");
  std::string id = llegeix_resposta();
  if (id.find(identificacio) == std::string::npos) {
    while (!id.empty() && (id.back() == '\r' || id.back() == '\n')) id.pop_back();
    // Shown in a box: line noise becomes "?".
    for (char& c : id)
      if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
    if (id.size() > 40) id.resize(40);
    motiu = text_identificacio_erronia(path, id, identificacio);
    return false;
  }
  for (const char* ordre : {"@S5=0", "@S6=1", "@S8=1", "@S9=0"}) ordre_tauleta(ordre, "#0");
  envia_ordre("@X");
  mode_serie = 1;
  cami = path;
  return true;
}

void TauletaNova::rep(const std::string& bytes) {
  if (mode_serie == 0) {
    mode_paquets_ = 0;
    // Kept until the reply reader takes it: two arrivals within one event pass both count.
    resposta_serie += bytes;
    constexpr std::size_t kMax = 4096;  // a chattering line with no reader must not grow it
    if (resposta_serie.size() > kMax) resposta_serie.erase(0, resposta_serie.size() - kMax);
    return;
  }
  if (mode_paquets_ != mode_serie) receptor_.buida();  // packets start with the switch
  mode_paquets_ = mode_serie;
  if (auto p = receptor_.rep(bytes)) {
    paquets += receptor_.decodificats();
    darrer_paquet = *p;
    if (en_posicio) en_posicio(*p);
  }
}

void TauletaNova::error(const std::string& text, bool lost) {
  beep_.beep();
  if (lost) {
    // The adapter is gone: no packet can arrive, and none may stay pressed.
    receptor_.buida();
    if (en_posicio) en_posicio({});
    if (en_connexio) en_connexio(false);
  }
  (void)text;  // the system's words, in English, are no help to the user
}

}  // namespace padix::devices
