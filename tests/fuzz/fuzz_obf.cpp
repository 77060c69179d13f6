// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// One board's JSON text from any bytes: importing never crashes, hangs or allocates without
// bound, and whatever it accepts is a template whose corners lie on the grid and that writes.
// fuzz-deps: padix_obf padix_platform_fake
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/obf/obf_import.h"
#include "files/pxw_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace padix;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  obf::ImportedSet set;
  // No folder: a lone board's picture paths are not followed.
  if (obf::importa_obf(text, "", "p", set)) return 0;
  for (const AreaRecord& a : set.t.areas)
    for (i16 v : {a.x0, a.y0, a.x1, a.y1})
      if (v < 0 || v > 119) __builtin_trap();
  if (!plantilla_a_bytes(set.t)) __builtin_trap();
  return 0;
}
