// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// fuzz-deps: padix_actions
// REG lines and .reg files: the line parser and the data forms never fail on any input, and a
// .reg text the store accepts serialises to a text that parses back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "actions/commands/registry_command.h"
#include "common/text.h"
#include "files/registry_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 8192) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);

  if (const auto line = padix::parse_reg_line(input)) {
    for (bool default_value : {false, true}) {
      const auto v = padix::reg_data(line->data, default_value);
      if (v && default_value && v->type != padix::platform::RegistryValue::Type::String)
        __builtin_trap();
    }
  }

  const std::string text = padix::from_cp1252(input);
  if (const auto tree = padix::platform::RegTree::parse(text, "HKEY_CURRENT_USER")) {
    if (const auto out = tree->serialise()) {
      const auto again = padix::platform::RegTree::parse(*out, "HKEY_CURRENT_USER");
      if (!again || again->serialise() != out) __builtin_trap();
    }
  }
  return 0;
}
