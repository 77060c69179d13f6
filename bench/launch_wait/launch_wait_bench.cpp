// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// CPU the running program takes while its start keys wait for a program that has not shown its
// window yet (one that never does, with a long EsperaFinestra), in on-screen run mode, on a
// private Xvfb with openbox. Waiting is events and a slow tick, so it should be close to none.
//
//   padix_launch_wait_bench [seconds]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "../support/bench_report.h"
#include "../support/padix_run_setup.h"
#include "x11/support/x11_harness.h"

namespace fs = std::filesystem;
using namespace padix;
using namespace padix::x11test;
using namespace padix::bench;

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
  session();
  const std::string dir = temp_dir();
  prepare_home(dir);
  // The template starts a program: no question first.
  trust_folder(dir + "/config/padix", dir);
  std::ofstream(dir + "/config/padix/PADIX.INI") << "[Padix]\r\nEsperaFinestra=" << seconds + 60 << "\r\n";
  const std::string captions = dir + "/captions.txt";
  // The start program runs and never shows a window.
  if (!write_one_area_template(dir + "/bench.pxw", "sleep " + std::to_string(seconds + 120), "x")) return 1;
  const pid_t padix = spawn({std::string(PADIX_BIN_DIR) + "/padix", dir + "/bench.pxw"},
                            padix_environment(dir, {"PADIX_DUMP_CAPTIONS=" + captions}));
  if (!wait_until([&] { return read_file(captions).find("Tauvirt\tsquare\t") != std::string::npos; })) {
    std::fprintf(stderr, "the on-screen tablet did not show\n");
    stop(padix);
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));  // start-up settled
  const double cpu0 = cpu_seconds(padix);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const double cpu1 = cpu_seconds(padix);
  std::printf("CPU while the start keys wait for a window, over %d s: %.3f s (%.2f %% of one core)\n",
              seconds, cpu1 - cpu0, 100.0 * (cpu1 - cpu0) / seconds);
  stop(padix);
  return 0;
}
