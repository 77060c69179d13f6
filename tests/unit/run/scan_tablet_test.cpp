// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Switch scanning with a device: the on-screen tablet shows the printed sheet's picture, where
// the highlight is drawn, and leaving run mode takes it away again.
#include <gtest/gtest.h>

#include "run_fixture.h"

namespace padix::run::testing {
namespace {

TEST(ScanTablet, ShowsWithADeviceOnlyWhenAsked) {
  for (const bool asked : {false, true}) {
    RunFixture f;
    f.engine.state.dispositiu_present = true;
    f.engine.state.finestra_destinacio = platform::kNoWindow;
    RunMode mode{f.engine, f.poller, f.window};
    mode.tauleta_sempre = asked;
    mode.activar_aplicacio();
    EXPECT_EQ(f.window.entered, asked ? 1 : 0);
    EXPECT_EQ(f.window.run_panel, asked);
    mode.finalitzar_aplicacio();
    EXPECT_FALSE(f.window.run_panel) << "run mode left with the tablet still up";
  }
}

}  // namespace
}  // namespace padix::run::testing
