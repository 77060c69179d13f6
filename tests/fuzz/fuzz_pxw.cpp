// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Template files (.pxw) from any bytes: reading never crashes, hangs or allocates without
// bound, and whatever was read writes back and reads again the same.
// fuzz-deps: padix_files padix_platform_fake
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/pxw_format.h"
#include "platform/fake/fake_services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace padix;
  platform::fake::FakeBeep beep;
  TemplateModel first(beep);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ReadOutcome r = llegeix_pxw(first, bytes);
  if (r.status == ReadOutcome::Status::too_new) return 0;
  const auto written = plantilla_a_bytes(first.t);
  if (!written) return 0;
  TemplateModel second(beep);
  const ReadOutcome again = llegeix_pxw(second, *written);
  const Template& a = first.t;
  const Template& b = second.t;
  const bool same = again.status == ReadOutcome::Status::ok && a.areas == b.areas &&
                    a.coverPicture == b.coverPicture && a.startProgram == b.startProgram &&
                    a.startFile == b.startFile && a.startKeys == b.startKeys &&
                    a.docFile == b.docFile && a.appWindowTitle == b.appWindowTitle &&
                    a.description == b.description && a.pageCount == b.pageCount &&
                    a.so_actiu == b.so_actiu && a.coverAuto == b.coverAuto &&
                    a.voiceLanguage == b.voiceLanguage && a.voiceSpeaker == b.voiceSpeaker &&
                    a.voiceSpeed == b.voiceSpeed && a.startFileKind == b.startFileKind;
  if (!same) __builtin_trap();
  return 0;
}
