// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The serial tablet's position between the sampler, which clears it, and the poller, which
// reads it, when both tick at the same interval.
#include <gtest/gtest.h>

#include "run_fixture.h"

namespace padix::run::testing {
namespace {

class NovaSampler : public ::testing::Test, public RunFixture {
 protected:
  NovaSampler() { poller.model = "NOVA"; }
};

TEST_F(NovaSampler, AStreamingTabletIsSeenWhenTheSamplerTicksJustBeforeThePoller) {
  add_area(10, 10, 50, 50, "n");
  // Packets every 20 ms; each 100 ms the sampler ticks, then at once the poller.
  for (int period = 0; period < 3; ++period) {
    for (int p = 0; p < 5; ++p) poller.paquet_nova({20, 20});
    poller.tick_timer3();
    poller.tick_timer1();
  }
  EXPECT_EQ(typed(), "n");
}

TEST_F(NovaSampler, APeriodWithoutPacketsReleases) {
  add_area(10, 10, 50, 50, "n");
  poller.paquet_nova({20, 20});
  poller.tick_timer3();
  EXPECT_EQ(poller.llegeix_posicio().resultat, -1);
  poller.tick_timer3();  // nothing arrived since the last tick
  EXPECT_EQ(poller.llegeix_posicio().resultat, 0);
  EXPECT_EQ(poller.posicio_nova, (Posicio{0, 0}));
}

TEST_F(NovaSampler, AnOutOfRangePacketIsNoPress) {
  poller.paquet_nova({0, 0});
  EXPECT_EQ(poller.llegeix_posicio().resultat, 0);
}

}  // namespace
}  // namespace padix::run::testing
