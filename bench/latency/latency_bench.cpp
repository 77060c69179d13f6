// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Press-to-keystroke latency of the running program, beside xdotool's for the same key, and the
// CPU the program takes over 30 s idle in on-screen run mode.
//
// On a private Xvfb with openbox: padix runs a template whose start program is an xterm whose
// terminal is read by padix_bench_byte_stamper, which stamps every read with the monotonic
// clock. Both are timed black-box to that stamp: padix from the click and from the moment it
// handed the press on (the program writes that monotonic time when PADIX_TRACE_PRESSES is
// set), xdotool from just before its process is spawned (no shell in between).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/bench_report.h"
#include "../support/padix_run_setup.h"
#include "x11/support/x11_harness.h"

namespace fs = std::filesystem;
using namespace padix;
using namespace padix::x11test;
using namespace padix::bench;
using Clock = std::chrono::steady_clock;

namespace {

std::vector<long long> trace_times(const std::string& file) {
  std::vector<long long> out;
  std::ifstream in(file);
  long long v = 0;
  while (in >> v) out.push_back(v);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const int presses = argc > 1 ? std::atoi(argv[1]) : 30;
  const int idle_seconds = argc > 2 ? std::atoi(argv[2]) : 30;
  session();
  const std::string dir = temp_dir();
  prepare_home(dir);
  trust_folder(dir + "/config/padix", dir);
  const std::string out = dir + "/typed.bytes";
  const std::string trace = dir + "/presses.trace";
  const std::string captions = dir + "/captions.txt";
  const std::string script = write_stamper_script(dir, out);
  if (!write_one_area_template(dir + "/bench.pxw", stamping_xterm(script))) return 1;

  const pid_t padix = spawn({std::string(PADIX_BIN_DIR) + "/padix", dir + "/bench.pxw"},
                            padix_environment(dir, {"PADIX_DUMP_CAPTIONS=" + captions,
                                                    "PADIX_TRACE_PRESSES=" + trace}));
  // The start-up message (no device driver is found) is no box with a template to run.
  const Window target = wait_for_window("BenchTarget");
  wait_until([&] { return fs::exists(out); });
  std::string square;
  wait_until([&] {
    std::istringstream in(read_file(captions));
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("Tauvirt\tsquare\t", 0) == 0) square = line.substr(15);
    return !square.empty();
  });
  std::string title;
  {
    std::istringstream in(read_file(captions));
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("Padix\ttitle\t", 0) == 0) title = line.substr(12);
  }
  const Window win = wait_for_window(title);
  int sx = 0, sy = 0, sw = 0, sh = 0;
  std::istringstream(square) >> sx >> sy >> sw >> sh;
  const Geometry g = root_geometry(win);

  std::vector<double> handed_to_key, click_to_key;
  for (int i = 0; i < presses; ++i) {
    const std::size_t seen = stamps(out).size();
    const std::size_t traced = trace_times(trace).size();
    const long long clicked = now_ns();
    click(g.x + sx + sw / 2, g.y + sy + sh / 2);
    const long long arrived = next_stamp(out, seen);
    if (arrived < 0) break;
    click_to_key.push_back((arrived - clicked) / 1e6);
    // The program writes the press's time once the press has run.
    std::vector<long long> ticks;
    if (wait_until([&] { return (ticks = trace_times(trace)).size() > traced; }))
      handed_to_key.push_back((arrived - ticks.back()) / 1e6);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }

  // xdotool typing the same key into the focused target, from its spawn.
  std::vector<double> xdotool;
  const std::string display = "DISPLAY=" + session().display_name();
  for (int i = 0; i < presses; ++i) {
    const std::size_t seen = stamps(out).size();
    char arg0[] = "xdotool", arg1[] = "key", arg2[] = "a";
    char* args[] = {arg0, arg1, arg2, nullptr};
    std::vector<char> env_entry(display.begin(), display.end());
    env_entry.push_back('\0');
    char* env[] = {env_entry.data(), nullptr};
    pid_t pid = 0;
    const long long started = now_ns();
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, args, env) != 0) break;
    const long long arrived = next_stamp(out, seen);
    int status = 0;
    waitpid(pid, &status, 0);
    if (arrived < 0) break;
    xdotool.push_back((arrived - started) / 1e6);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }

  std::printf("presses: %d, target focused at the end: %s\n", presses,
              focused_window() == target ? "yes" : "no");
  report("press handed on -> key in xterm (padix)", handed_to_key);
  report("click -> key in xterm (padix)", click_to_key);
  report("xdotool key a spawned -> key in xterm", xdotool);

  const double cpu0 = cpu_seconds(padix);
  std::this_thread::sleep_for(std::chrono::seconds(idle_seconds));
  const double cpu1 = cpu_seconds(padix);
  std::printf("idle CPU in on-screen run mode over %d s: %.3f s (%.2f %% of one core)\n", idle_seconds,
              cpu1 - cpu0, 100.0 * (cpu1 - cpu0) / idle_seconds);
  stop(padix);
  if (Window w = find_window("BenchTarget")) XKillClient(session().display(), w);
  XSync(session().display(), False);
  return 0;
}
