// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/target_window.h"

#include "actions/execute_text.h"

#include "common/failure.h"
#include "common/text.h"
#include "engine_fixture.h"

namespace padix {
namespace {

using testing_support::EngineTest;

TEST(HandleEntry, UpperHexWithoutLeadingZerosAndOneBlank) {
  EXPECT_EQ(handle_entry(0x1a2b), "1A2B ");
  EXPECT_EQ(handle_entry(0x0000000F), "F ");
  EXPECT_EQ(handle_entry(0), "0 ");
  EXPECT_EQ(handle_entry(platform::kNotFound), "FFFFFFFF ");
}

class TargetWindow : public EngineTest {};

TEST_F(TargetWindow, NothingLaunchedGivesBar) {
  EXPECT_EQ(win_actiu_titol(e), "|");
}

TEST_F(TargetWindow, LaunchCloseAndFallBack) {
  const auto a = launch("Editor A");
  const auto b = launch("Editor B");
  EXPECT_EQ(e.state.finestres_llancades, handle_entry(b) + handle_entry(a));
  EXPECT_EQ(win_actiu_titol(e), "Editor B");

  fp.keys.close_window(b);
  EXPECT_EQ(win_actiu_titol(e), "Editor A");
  // B's dead entry is gone for good, A's own entry was consumed on the way.
  EXPECT_EQ(e.state.finestra_destinacio, a);
  EXPECT_EQ(e.state.finestres_llancades, "");

  fp.keys.close_window(a);
  EXPECT_EQ(win_actiu_titol(e), "|");
  EXPECT_EQ(e.state.finestres_llancades, "");
}

TEST_F(TargetWindow, LaunchWithoutWindowFallsBackToOlderEntries) {
  const auto a = launch("Older");
  registra_finestra_llancada(e, platform::kNotFound);
  EXPECT_EQ(e.state.finestra_destinacio, platform::kNotFound);
  EXPECT_EQ(win_actiu_titol(e), "Older");
  EXPECT_EQ(e.state.finestra_destinacio, a);
}

TEST_F(TargetWindow, UntitledWindowCountsAsGoneAndGarbageEntriesAreDropped) {
  const auto a = launch("Kept");
  const auto untitled = fp.keys.add_window("");
  e.state.finestra_destinacio = untitled;
  e.state.finestres_llancades = "zz " + handle_entry(untitled) + handle_entry(a);
  EXPECT_EQ(win_actiu_titol(e), "Kept");
  EXPECT_EQ(e.state.finestres_llancades, "");
}

TEST_F(TargetWindow, TitleIsCutToHundredCharacters) {
  std::string title;
  for (int i = 0; i < 150; ++i) title += "à";
  launch(title);
  const std::string got = win_actiu_titol(e);
  EXPECT_EQ(utf8_length(got), 100u);
  EXPECT_TRUE(title.starts_with(got));
}

TEST_F(TargetWindow, LongTitleStillReachesItsWindow) {
  const std::string title(150, 'x');
  const auto id = launch(title);
  lliura_tecles(e, win_actiu_titol(e), "ok");
  EXPECT_EQ(fp.keys.typed_text(id), "ok");
}

TEST_F(TargetWindow, FailedActivationSendsNothing) {
  launch("Target");
  fp.keys.fail_activation = true;
  EXPECT_THROW(lliura_tecles(e, "Target", "abc"), Failure);
  EXPECT_TRUE(fp.keys.deliveries.empty());
  EXPECT_TRUE(e.keys_dropped);
}

TEST_F(TargetWindow, ActivationThatTakesSecondsStillDelivers) {
  const auto w = launch("Target");
  fp.keys.fail_activation = true;
  // A busy window manager answers after three seconds.
  fp.clock.on_process_events = [&] {
    if (fp.clock.now >= 3000) fp.keys.foreground = w;
  };
  lliura_tecles(e, "Target", "abc");
  EXPECT_EQ(fp.keys.typed_text(w), "abc");
}

TEST_F(TargetWindow, UnknownNameSendsNothing) {
  launch("Target");
  EXPECT_THROW(lliura_tecles(e, "Target", "ab{NOPE}"), Failure);
  EXPECT_TRUE(fp.keys.deliveries.empty());
}

// A desktop that gives no window list (GNOME through the portal, uinput) cannot activate the
// target: keys go to the focused window, whether a launch found a window or not.
TEST_F(TargetWindow, WithoutAWindowListKeysGoToTheFocusedWindow) {
  fp.keys.window_list = false;
  const auto focused = fp.keys.add_window("Writer");
  fp.keys.foreground = focused;
  fp.keys.fail_activation = true;
  lliura_tecles(e, win_actiu_titol(e), "ab");
  registra_finestra_llancada(e, platform::kNotFound);
  lliura_tecles(e, win_actiu_titol(e), "c");
  EXPECT_EQ(fp.keys.typed_text(focused), "abc");
  EXPECT_FALSE(e.keys_dropped);
  // A whole area's text, with nothing launched: neither its keys nor what follows them dropped.
  executa_text(e, "de{|Mouse M 5 6}f");
  EXPECT_EQ(fp.keys.typed_text(focused), "abcdef");
  EXPECT_EQ(fp.pointer.pos, (platform::Point{5, 6}));
}

TEST_F(TargetWindow, RejectedSendIsAFailure) {
  launch("Target");
  fp.keys.fail_send = true;
  EXPECT_THROW(lliura_tecles(e, "Target", "abc"), Failure);
}

}  // namespace
}  // namespace padix
