// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// How an area shows on the composed sheet: its label, picture, colours and where the label
// goes. Kept apart from the template file's items; it travels with the area it belongs to.
#include <cstdint>
#include <optional>
#include <string>

namespace padix {

enum class LabelPlace { below, above, none };

// 0xRRGGBB.
using Rgb = std::uint32_t;

struct AreaLook {
  // Empty: the area's label is worked out from its text.
  std::optional<std::string> label;
  // A picture file, relative to the template's folder when it lies in it.
  std::string picture;
  std::optional<Rgb> background;
  std::optional<Rgb> border;
  LabelPlace place = LabelPlace::below;

  bool is_default() const { return *this == AreaLook{}; }
  friend bool operator==(const AreaLook&, const AreaLook&) = default;
};

}  // namespace padix
