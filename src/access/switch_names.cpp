// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "access/switch_names.h"

#include <cctype>

#include "actions/key_sequence.h"
#include "common/failure.h"
#include "common/text.h"

namespace padix::access {

std::optional<SwitchSource> parse_switch(const std::string& raw) {
  const std::string name = upper(trim(raw));
  if (name.empty()) return std::nullopt;
  if (name == "CLIC") return SwitchSource{SwitchSource::Kind::Click, {}, 0};
  if (name.rfind("JOY", 0) == 0 && name.size() > 3 && name.size() <= 5) {
    int n = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
      n = n * 10 + (name[i] - '0');
    }
    if (n < 1 || n > 16) return std::nullopt;
    return SwitchSource{SwitchSource::Kind::Joystick, {}, n};
  }
  // The key-sequence reader knows the names; a switch is one key, not a run of them.
  std::vector<platform::KeyStroke> strokes;
  try {
    strokes = parse_key_sequence("{" + trim(raw) + "}");
  } catch (const Failure&) {
    return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (strokes.size() == 1 && strokes[0].kind == platform::KeyStroke::Kind::Char)
    return SwitchSource{SwitchSource::Kind::Key, strokes[0], 0};
  if (strokes.size() == 2 && strokes[0].kind == platform::KeyStroke::Kind::Down) {
    const platform::Key k = strokes[0].key;
    if (k == platform::Key::Shift || k == platform::Key::Control || k == platform::Key::Alt) return std::nullopt;
    return SwitchSource{SwitchSource::Kind::Key, strokes[0], 0};
  }
  return std::nullopt;
}

}  // namespace padix::access
