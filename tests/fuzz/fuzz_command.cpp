// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// fuzz-deps: padix_actions padix_platform_fake
// One embedded command against the fake desktop, with value substitution: executa_ordre and
// executa_condicional either finish or raise padix::Failure, never anything else, and never
// hang. Input: the command (after "{|"), then optionally NUL, the clipboard's text, NUL and
// the memory register.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "actions/commands/command_interpreter.h"
#include "actions/target_window.h"
#include "common/failure.h"
#include "platform/fake/fake_platform.h"

#include "fuzz_desktop.h"

namespace {

using padix::fuzz::QuietApp;

const std::string& empty_folder() {
  static const std::string dir = padix::fuzz::empty_folder("padix-fuzz-command");
  return dir;
}

std::string part(const std::string& in, std::size_t& from) {
  if (from > in.size()) return {};
  const std::size_t nul = in.find('\0', from);
  const std::string out = in.substr(from, nul == std::string::npos ? std::string::npos : nul - from);
  from = nul == std::string::npos ? in.size() + 1 : nul + 1;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::size_t at = 0;
  const std::string command = part(input, at);
  const bool has_clip = at <= input.size();
  const std::string clip = part(input, at);
  const std::string memory = part(input, at);

  padix::platform::fake::FakePlatform fp;
  padix::TemplateModel model(fp.beep);
  padix::Engine e(fp.platform, model);
  QuietApp app;
  e.app = &app;
  e.tpl().folder = empty_folder();
  e.state.veu_activa = true;
  e.state.memoria = memory;
  if (has_clip) fp.clipboard.set_text(clip);
  padix::registra_finestra_llancada(e, fp.keys.add_window("Target", true, false, {10, 20, 300, 200}));

  const auto cwd = std::filesystem::current_path();
  for (const std::string& text : {"{|" + command, "{|SIM " + command}) {
    try {
      if (text.starts_with("{|SIM"))
        padix::executa_condicional(e, text);
      else
        padix::executa_ordre(e, text);
    } catch (const padix::Failure&) {
    }
    if (e.text_depth != 0) __builtin_trap();
  }
  // The template-loading command moves the current folder.
  std::error_code ec;
  std::filesystem::current_path(cwd, ec);
  return 0;
}
