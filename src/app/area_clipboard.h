// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Areas on the desktop clipboard: a Padix type that keeps every field, for pasting within and
// across pages and templates (and other Padix windows), and a text form with what they type.
#include <vector>

#include "model/area_record.h"

namespace padix::app {

inline constexpr const char* kAreaMimeType = "application/x-padix-areas";

void copia_arees(const std::vector<AreaRecord>& areas);
// The areas the clipboard holds in the Padix type; empty when it holds none.
std::vector<AreaRecord> arees_copiades();

}  // namespace padix::app
