// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Captions of the editor's own warnings, in Catalan; the caption table gives their Spanish.
namespace padix {

inline constexpr const char* kTextMassaArees = "La plantilla no admet més àrees (32767 com a màxim).";
inline constexpr const char* kTextMassaPagines = "La plantilla no admet més pàgines.";
inline constexpr const char* kTextMassaPetita =
    "L'àrea és massa petita per dividir-la en tantes files o columnes.";

}  // namespace padix
