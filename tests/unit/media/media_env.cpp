// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "media_env.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace padix::media_test {
namespace {

// Every test program of this folder plays through SDL's disk driver: the speech library's
// device (opened once per process) writes to /dev/null about ten times faster than real
// time; the sound tests point their own devices at files of their own.
class MediaEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
  }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new MediaEnvironment);

}  // namespace
}  // namespace padix::media_test
