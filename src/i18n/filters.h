// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// File-dialog filters in the user's language.
#include <string>

namespace padix {

// A Windows-style filter ("Name|*.pxw|Other|*.pxd") with each name put through tradueix; the
// patterns stay as they are.
std::string tradueix_filtre(const std::string& filter);

}  // namespace padix
