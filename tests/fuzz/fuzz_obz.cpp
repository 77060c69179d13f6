// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Board set archives (.obz) from any bytes: opening and importing stay within the archive and
// the limits, never crash or hang, and an accepted set gives a template that writes.
// fuzz-deps: padix_obf padix_platform_fake
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/obf/obf_import.h"
#include "files/pxw_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace padix;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  obf::ImportedSet set;
  if (obf::importa_obz(bytes, "p", set)) return 0;
  if (set.t.pageCount < 1 || static_cast<std::size_t>(set.t.pageCount) > obf::kMaxBoards) __builtin_trap();
  for (const auto& p : set.pictures)
    if (p.name.find("..") != std::string::npos || p.name.rfind("p/", 0) != 0) __builtin_trap();
  if (!plantilla_a_bytes(set.t)) __builtin_trap();
  return 0;
}
