// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/own_saves.h"

namespace padix {

namespace {

AvisDesada& listener() {
  static AvisDesada l;
  return l;
}

}  // namespace

void en_desar_plantilla(AvisDesada l) { listener() = std::move(l); }

void plantilla_desada(const std::string& local_path, std::string_view bytes) {
  if (listener()) listener()(local_path, bytes);
}

}  // namespace padix
