// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Starting the real program with a template named on the command line, as a terminal or a
// desktop launcher does, in the Catalan locale.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/text.h"
#include "x11/app/padix_program.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace padix {
namespace {

namespace fs = std::filesystem;
using namespace x11test;
using namespace std::chrono_literals;

const std::vector<std::string> kCatalan{"LC_ALL=ca_ES.UTF-8", "LANG=ca_ES.UTF-8"};

TEST_F(PadixProgram, ARelativeTemplatePathIsFoundFromTheCurrentFolder) {
  fs::create_directories(dir_ + "/escola/plantilles");
  const std::string tpl = write_template({}, "escola/plantilles/joc.pxw");
  start({"plantilles/joc.pxw"}, dir_ + "/escola", kCatalan);
  dismiss_device_message();
  ASSERT_NE(wait_for_window(target_title_), 0u) << "the template's start program did not start";
  const Captions c = wait_for_tablet();
  EXPECT_EQ(c.at({"Padix", "title"}), "Padix - joc.pxw");
}

TEST_F(PadixProgram, ATemplateThatCannotBeReadSaysSoAndLeavesTheEditor) {
  fs::create_directories(dir_ + "/escola/plantilles");
  write_template({}, "joc.pxw");  // in another folder than the one named
  start({"plantilles/joc.pxw"}, dir_ + "/escola", kCatalan);
  dismiss_device_message();
  // The read error names the file.
  answer_box(XK_Return);
  EXPECT_FALSE(wait_until([&] { return find_window(target_title_) != 0; }, 1500ms))
      << "an empty template was started in run mode";
  const Captions c = wait_for_captions([](const Captions& k) { return k.count({"Padix", "title"}) > 0; });
  EXPECT_EQ(c.at({"Padix", "title"}), "Padix - (Sense Nom)");
  EXPECT_EQ(c.count({"Tauvirt", "square"}), 0u) << "an empty template was started in run mode";
}

TEST_F(PadixProgram, OpeningATemplateSelectsTheFirstAreaOfPageOne) {
  std::vector<AreaRecord> areas;
  for (int k = 0; k < 8; ++k) areas.push_back(area(k * 14, 0, k * 14 + 10, 10, 1, "a" + std::to_string(k)));
  areas.push_back(area(0, 50, 50, 100, 2, "b"));
  areas.push_back(area(60, 50, 110, 100, 2, "c"));
  const std::string tpl = write_template(areas, "deu.pxw");
  start({}, {}, kCatalan);
  dismiss_device_message();
  const Window padix = wait_for_window("Padix - (Sense Nom)");
  ASSERT_NE(padix, 0u);
  focus(padix);
  press_key(XK_o, XK_Control_L);
  const Window dialog = wait_for_window("Carregar el fitxer de plantilla");
  ASSERT_NE(dialog, 0u) << "File→Open did not open its dialog";
  focus(dialog);
  type_ascii(tpl);
  press_key(XK_Return);
  // A completion list took the first one; a dialog slow to close keeps the focus, so the
  // second never lands in the editor.
  if (!wait_until_gone(dialog, 2s) && focused_window() == dialog) press_key(XK_Return);
  ASSERT_TRUE(wait_until_gone(dialog));
  const Captions c = wait_for_captions([&](const Captions& k) {
    // The title and the area fields are written one after the other: wait for both.
    return k.count({"Padix", "title"}) && k.at({"Padix", "title"}) == "Padix - " + upper(tpl) &&
           k.count({"MsgArea", "label"}) && k.at({"MsgArea", "label"}).rfind("-----", 0) != 0;
  });
  EXPECT_EQ(c.at({"MsgArea", "label"}), "1/8 àrees");
  EXPECT_EQ(c.at({"MsgPagina", "label"}), "1/2 pàgines");
}

}  // namespace
}  // namespace padix
