// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// A board set imported by the program from the command line, then run: clicks on the on-screen
// tablet type its buttons' words into the recording xterm and its link turns to the second
// board, whose button placed by position is where the board put it.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/overlay_sheet.h"
#include "files/template_file.h"
#include "unit/files/temp_dir.h"
#include "unit/obf/board_fixture.h"
#include "x11/app/padix_program.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using namespace x11test;

TEST_F(PadixProgram, AnImportedBoardSetTypesItsWordsAndFollowsItsLinks) {
  const PathResolver paths;
  testing::write_all(dir_ + "/set.obz", testing::obz(testing::two_boards()));
  const std::string padix = std::string(PADIX_BIN_DIR) + "/padix";
  ASSERT_EQ(std::system(("env -u DISPLAY '" + padix + "' --import-obf '" + dir_ + "/B.pxw' '" + dir_ +
                         "/set.obz'").c_str()),
            0);
  // The imported template with the recording xterm as its start program, looks kept.
  Template t;
  ASSERT_FALSE(llegeix_per_imprimir(paths, dir_ + "/B.pxw", t));
  ASSERT_EQ(t.areas.size(), 5u);
  ASSERT_EQ(t.areas[0].look.background, 0xff0000u);
  t.startProgram = target_command();
  ASSERT_FALSE(escriu_plantilla(t, dir_ + "/B.pxw"));

  const auto [window, square] = start_on_tablet(dir_ + "/B.pxw", "ca_ES.UTF-8");
  ASSERT_NE(window, 0u) << "the program did not reach its on-screen tablet";
  click_tablet(window, square, 90, 30);  // "Vull": its vocalization is typed
  EXPECT_EQ(typed_after(17), "Vull jugar (ara) ");
  click_tablet(window, square, 30, 90);  // "Animals", a link to the second board
  EXPECT_EQ(typed_after(25), "Vull jugar (ara) Animals ");
  ASSERT_TRUE(wait_until([&] { return presses_handled() == 2; }));
  click_tablet(window, square, 70, 60);  // the second board's button placed by position
  EXPECT_EQ(typed_after(29), "Vull jugar (ara) Animals gos ");
}

}  // namespace
}  // namespace padix
