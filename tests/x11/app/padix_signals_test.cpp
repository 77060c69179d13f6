// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Signals sent to the real program: it shuts down cleanly, keeps unsaved editor work as a
// recovery copy offered at the next start, and gives back the keymap it changed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "common/text.h"
#include "x11/app/padix_program.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace padix {
namespace {

namespace fs = std::filesystem;
using namespace x11test;

std::vector<KeySym> keymap() {
  Display* d = session().display();
  int min = 0, max = 0, per = 0;
  XDisplayKeycodes(d, &min, &max);
  KeySym* syms = XGetKeyboardMapping(d, static_cast<KeyCode>(min), max - min + 1, &per);
  std::vector<KeySym> out(syms, syms + (max - min + 1) * per);
  XFree(syms);
  return out;
}

bool ended_cleanly(int status) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// A short 16-bit mono wave.
void write_wave(const std::string& path) {
  const std::uint32_t rate = 8000, samples = 800, data = samples * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f << "RIFF";
  u32(36 + data);
  f << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  f << "data";
  u32(data);
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 40) < 20 ? 8000 : -8000));
}

TEST_F(PadixProgram, SigtermInTheEditorKeepsARecoveryCopyAndGivesTheKeymapBack) {
  const std::vector<KeySym> before = keymap();
  const std::string tpl = write_old_template({area(10, 10, 110, 110, 1, "Ñç")}, "VELL.PXW");
  start({tpl});
  dismiss_device_message();
  answer_box(XK_n);  // not saved before run mode: the work stays unsaved
  const Captions c = wait_for_tablet();
  const Window padix = wait_for_window(c.at({"Padix", "title"}));
  ASSERT_NE(padix, 0u);
  click_tablet(padix, c.at({"Tauvirt", "square"}), 60, 60);
  ASSERT_EQ(typed_after(4), "Ñç");
  EXPECT_NE(keymap(), before) << "the letters the layout lacks were typed without a binding";

  // Back to the editor, then a logout.
  finish_run_mode(padix, c);
  kill(padix_, SIGTERM);
  const int status = wait_exit(padix_);
  EXPECT_TRUE(ended_cleanly(status)) << "status " << status;
  padix_ = -1;
  EXPECT_EQ(keymap(), before) << "the spare keycodes stay bound";
  const std::string copy = dir_ + "/config/padix/recuperacio.pxw";
  ASSERT_TRUE(fs::exists(copy)) << "the unsaved work is lost";

  // The next start offers it; Yes brings it back under its own name, still to be saved.
  fs::remove(captions_);
  start({});
  dismiss_device_message();
  answer_box(XK_s);
  const Captions back = wait_for_captions([&](const Captions& k) {
    return k.count({"MsgArea", "label"}) && k.at({"MsgArea", "label"}) == "1/1 àrees";
  });
  EXPECT_EQ(back.at({"Padix", "title"}), "Padix - " + upper(fs::path(tpl).filename().string()));
  EXPECT_EQ(back.at({"MsgArea", "label"}), "1/1 àrees");
  EXPECT_TRUE(wait_until([&] { return !fs::exists(copy); })) << "the copy is offered again";
}

TEST_F(PadixProgram, SigintAfterASoundEndsRunModeWithoutAQuestionOrACopy) {
  const std::vector<KeySym> before = keymap();
  write_wave(dir_ + "/BIP.WAV");
  const std::string tpl = write_template({area(10, 10, 110, 110, 1, "{|Sona BIP.WAV}Ñ")});
  const auto [padix, square] = start_on_tablet(tpl, "ca_ES.UTF-8");
  ASSERT_NE(padix, 0u);
  click_tablet(padix, square, 60, 60);
  ASSERT_EQ(typed_after(2), "Ñ");
  kill(padix_, SIGINT);
  const int status = wait_exit(padix_);
  EXPECT_TRUE(ended_cleanly(status)) << "status " << status;
  padix_ = -1;
  EXPECT_EQ(keymap(), before);
  EXPECT_FALSE(fs::exists(dir_ + "/config/padix/recuperacio.pxw"));
}

}  // namespace
}  // namespace padix
