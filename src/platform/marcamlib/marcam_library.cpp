// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/marcamlib/marcam_library.h"

#include <utility>

#include "platform/posix/program_library.h"

namespace padix::platform {

MarcamLibrary::MarcamLibrary(std::string name) : name_(std::move(name)) {}

void MarcamLibrary::load() {
  if (tried_) return;
  tried_ = true;
  Init init = nullptr;
  Fini fini = nullptr;
  Pos pos = nullptr;
  const bool ok = open_program_library(name_, [&](void* h) {
    return bind_function(h, "TNCInicialitza", init) && bind_function(h, "TNCFinalitza", fini) &&
           bind_function(h, "TNCObtenirPosicio", pos);
  }, &loaded_from_) != nullptr;
  if (!ok) return;
  init_ = init;
  fini_ = fini;
  pos_ = pos;
}

bool MarcamLibrary::available() {
  load();
  return pos_ != nullptr;
}

std::int16_t MarcamLibrary::inicialitza(std::int32_t argument) {
  return available() ? init_(argument) : std::int16_t{0};
}

void MarcamLibrary::finalitza() {
  if (available()) fini_();
}

std::int16_t MarcamLibrary::obtenir_posicio(std::int16_t& vertical, std::int16_t& horizontal) {
  if (!available()) return 0;
  return pos_(&vertical, &horizontal);
}

}  // namespace padix::platform
