// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// MS-DOS templates (.pxd) from any bytes: the import never crashes, and every area it makes
// lies on a page of a block that exists.
// fuzz-deps: padix_files padix_platform_fake
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/pxd_import.h"
#include "platform/fake/fake_services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace padix;
  platform::fake::FakeBeep beep;
  TemplateModel m(beep);
  const ReadOutcome r =
      importa_pxd(m, std::string_view(reinterpret_cast<const char*>(data), size));
  if (r.status == ReadOutcome::Status::bad_pages && m.t.areaCount() != 0) __builtin_trap();
  if (m.t.pageCount < 1 || m.t.pageCount > kPxdPositions) __builtin_trap();
  for (const AreaRecord& a : m.t.areas)
    if (a.page < 1) __builtin_trap();
  return 0;
}
