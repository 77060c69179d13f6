// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Profile files from any bytes: parsing never crashes, and a key written into the text (which
// comes out in UTF-8) reads back with the value written while the other keys read as before.
// fuzz-deps: padix_files
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/profile_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace padix::platform;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ProfileText before(bytes);
  const auto other = before.value("WEBCAM", "x");
  (void)before.keys("Padix");
  const auto written = profile_with_value(bytes, "Padix", "Model", "NOVA 2");
  if (!written) __builtin_trap();
  const ProfileText after(*written);
  if (after.value("padix", "MODEL") != std::optional<std::string>("NOVA 2")) __builtin_trap();
  if (after.value("WEBCAM", "x") != other) __builtin_trap();
  return 0;
}
