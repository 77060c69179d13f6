// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Why a wave file is not played, in the current language.
#include <string>

#include "common/sound_problem.h"

namespace padix {

// "El so X no es pot reproduir: <why>."
std::string text_so_no_reproduit(const std::string& file, ProblemaSo why);

}  // namespace padix
