// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Run mode's messages: an OK box becomes a notice (and a line in the session log); questions
// still ask; the editor keeps its boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/notice_board.h"
#include "platform/fake/fake_platform.h"
#include "unit/app/app_fixture.h"

namespace padix::app {
namespace {

namespace fs = std::filesystem;
using platform::MessageButtons;
using platform::MessageIcon;

struct Recorded : platform::Notices {
  void notify(const std::string& text) override { told.push_back(text); }
  std::vector<std::string> told;
};

TEST(NoticeDialogs, RunModeTurnsOkBoxesIntoNoticesAndQuestionsStillAsk) {
  platform::fake::FakeDialogs boxes;
  Recorded notices;
  NoticeDialogs d(boxes, notices);
  bool run_mode = true;
  d.quiet = [&] { return run_mode; };

  EXPECT_EQ(d.message_box("5: x", "Padix", MessageButtons::Ok, MessageIcon::None), platform::MessageResult::Ok);
  EXPECT_EQ(notices.told, std::vector<std::string>{"5: x"});
  EXPECT_TRUE(boxes.boxes.empty());

  d.message_box("Desar?", "Padix", MessageButtons::YesNo, MessageIcon::Question);
  ASSERT_EQ(boxes.boxes.size(), 1u) << "a question is never answered for the user";

  run_mode = false;
  d.message_box("53: y", "Padix", MessageButtons::Ok, MessageIcon::None);
  EXPECT_EQ(boxes.boxes.size(), 2u) << "the editor keeps its boxes";
  EXPECT_EQ(notices.told.size(), 1u);
}

TEST(NoticeBoard, ANoticeGoesToTheStatusLinesAndTheSessionLog) {
  const fs::path dir = fs::temp_directory_path() / ("padix-notices-" + std::to_string(getpid()));
  fs::create_directories(dir);
  qt();
  NoticeBoard board(dir.string());
  QLabel run_line, editor_line;
  board.set_status_lines(&run_line, &editor_line);
  board.notify("No s'ha trobat el so A.WAV");
  EXPECT_EQ(run_line.text(), "No s'ha trobat el so A.WAV");
  EXPECT_EQ(editor_line.text(), "No s'ha trobat el so A.WAV");
  // A passing state shows, then the last message comes back.
  board.status("Esperant mousepad…");
  EXPECT_EQ(run_line.text(), QString::fromUtf8("Esperant mousepad…"));
  board.status("");
  EXPECT_EQ(run_line.text(), "No s'ha trobat el so A.WAV");
  std::ifstream in(board.log().fitxer());
  std::string log;
  std::getline(in, log);
  EXPECT_NE(log.find("No s'ha trobat el so A.WAV"), std::string::npos) << log;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace padix::app
