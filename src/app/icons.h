// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The toolbar's pictures, drawn at any size so they stay sharp on every screen.
#include <QIcon>

namespace padix::app {

enum class Icona {
  Nou, Obrir, Desar, Inici, TauletaOn, TauletaOff, SoOn, SoOff, TecAuxOn, TecAuxOff,
  Fletxa, Area, Goma, Ajuda, Anterior, Seguent, Finalitzar,
};

QIcon icona(Icona which);

}  // namespace padix::app
