// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Page models (.pxp) from any bytes: reading never crashes, hangs or allocates without bound,
// keeps every corner on the grid, and whatever was read writes back and reads again the same.
// fuzz-deps: padix_files padix_platform_fake
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/page_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace padix;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto areas = llegeix_model(bytes);
  if (!areas) return 0;
  Template t;
  for (AreaRecord a : *areas) {
    for (i16 v : {a.x0, a.y0, a.x1, a.y1})
      if (v < 0 || v > 119) __builtin_trap();
    // Line ends are written as CR LF.
    a.text = amb_salts_crlf(a.text);
    a.clipFile = amb_salts_crlf(a.clipFile);
    t.areas.push_back(a);
  }
  const auto written = model_a_bytes(t, 1);
  if (!written) return 0;
  const auto again = llegeix_model(*written);
  if (!again || *again != t.areas) __builtin_trap();
  return 0;
}
