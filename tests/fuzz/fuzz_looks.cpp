// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The companion looks file from any bytes: reading never crashes, and a file it takes gives
// looks that write and read back the same.
// fuzz-deps: padix_files padix_platform_fake
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/looks_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace padix;
  Template t;
  t.pageCount = 3;
  for (i16 k = 0; k < 4; ++k) {
    AreaRecord a;
    a.x0 = static_cast<i16>(k * 10), a.y0 = 0, a.x1 = static_cast<i16>(k * 10 + 9), a.y1 = 9;
    a.page = static_cast<i16>(1 + k % 3);
    t.areas.push_back(a);
  }
  if (llegeix_aspecte(std::string_view(reinterpret_cast<const char*>(data), size), t)) return 0;
  Template again = t;
  for (AreaRecord& a : again.areas) a.look = {};
  again.pagePictures.clear();
  if (llegeix_aspecte(aspecte_a_bytes(t), again)) __builtin_trap();
  for (std::size_t i = 0; i < t.areas.size(); ++i)
    if (!(again.areas[i].look == t.areas[i].look)) __builtin_trap();
  return 0;
}
