// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// fuzz-deps: padix_actions padix_platform_fake
// Area texts against the fake desktop: executa_text never lets anything escape, always
// unwinds its nesting, and only ever sends balanced key runs. The input is the area text,
// optionally followed by a NUL and the clipboard's text (for RCW).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "actions/execute_text.h"
#include "actions/target_window.h"
#include "platform/fake/fake_platform.h"

#include "fuzz_desktop.h"

namespace {

using padix::fuzz::QuietApp;

const std::string& empty_folder() {
  static const std::string dir = padix::fuzz::empty_folder("padix-fuzz-execute-text");
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto nul = input.find('\0');
  const std::string text = input.substr(0, nul);

  padix::platform::fake::FakePlatform fp;
  padix::TemplateModel model(fp.beep);
  padix::Engine e(fp.platform, model);
  QuietApp app;
  e.app = &app;
  model.t.folder = empty_folder();
  padix::registra_finestra_llancada(e, fp.keys.add_window("Target"));
  if (nul != std::string::npos) fp.clipboard.set_text(input.substr(nul + 1));

  padix::executa_text(e, text);  // an escaping exception aborts the fuzzer
  if (e.text_depth != 0) std::abort();

  for (const auto& d : fp.keys.deliveries) {
    int held = 0;
    for (const auto& s : d.strokes) {
      if (s.kind == padix::platform::KeyStroke::Kind::Down) ++held;
      if (s.kind == padix::platform::KeyStroke::Kind::Up && --held < 0) std::abort();
    }
    if (held != 0) std::abort();
  }
  return 0;
}
