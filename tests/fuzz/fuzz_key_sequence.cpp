// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// fuzz-deps: padix_actions
// Any key run either parses into balanced strokes or fails with code 5; nothing else escapes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "actions/key_sequence.h"
#include "common/failure.h"

using padix::platform::Key;
using padix::platform::KeyStroke;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view run(reinterpret_cast<const char*>(data), size);
  std::vector<KeyStroke> strokes;
  try {
    strokes = padix::parse_key_sequence(run);
  } catch (const padix::Failure& f) {
    if (f.code() != padix::fail::invalid_argument) std::abort();
    return 0;
  }
  // Every Down has its Up, last pressed first, and nothing is left held.
  std::vector<Key> held;
  for (const KeyStroke& s : strokes) {
    if (s.kind == KeyStroke::Kind::Down) {
      held.push_back(s.key);
    } else if (s.kind == KeyStroke::Kind::Up) {
      if (held.empty() || held.back() != s.key) std::abort();
      held.pop_back();
    }
  }
  if (!held.empty()) std::abort();
  // The count bound keeps the output proportional to the input.
  if (strokes.size() > (size + 1) * 2 * (padix::kMaxKeyCount + 3)) std::abort();
  return 0;
}
