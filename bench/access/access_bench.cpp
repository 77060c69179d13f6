// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Switch press -> key at the target, and the CPU the program takes while scanning.
//
// On a private Xvfb with openbox: padix runs a one-area template whose start program is an
// xterm read by padix_bench_byte_stamper (it stamps every read with the monotonic clock). The
// switch is F10 through XTest, taken by the program's key grab; with two switches each press
// chooses the area at once. Then the CPU over a while: scanning with one switch (the highlight
// moving every Pas), and waiting with two (nothing moves).
//
//   padix_access_bench [presses=30] [seconds=20]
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

// Xlib last: its macros clash with the program's names.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace fs = std::filesystem;
using namespace padix;
using namespace padix::x11test;
using namespace padix::bench;
using Clock = std::chrono::steady_clock;

namespace {

struct Run {
  pid_t pid = -1;
  std::string out;
};

// Starts padix on the bench template with these [Acces] settings and waits for its tablet and
// its switch grab.
Run start(const std::string& dir, const std::string& acces) {
  fs::remove_all(dir);
  prepare_home(dir);
  // The template starts the recording terminal: no question first.
  trust_folder(dir + "/config/padix", dir);
  Run r;
  r.out = dir + "/typed.bytes";
  const std::string script = write_stamper_script(dir, r.out);
  std::ofstream(dir + "/config/padix/PADIX.INI") << "[Padix]\r\nAvisTauleta=No\r\n[Acces]\r\n" << acces;
  if (!write_one_area_template(dir + "/bench.pxw", stamping_xterm(script))) return r;
  const std::string trace = dir + "/access.trace";
  r.pid = spawn({std::string(PADIX_BIN_DIR) + "/padix", dir + "/bench.pxw"},
                padix_environment(dir, {"PADIX_TRACE_ACCESS=" + trace}));
  wait_for_window("BenchTarget");
  wait_until([&] { return fs::exists(r.out); });
  wait_until([&] { return read_file(trace).find("switch keys") != std::string::npos; });
  return r;
}

void finish(Run& r) {
  stop(r.pid);
  if (Window w = find_window("BenchTarget")) XKillClient(session().display(), w);
  XSync(session().display(), False);
}

double cpu_over(pid_t pid, int seconds) {
  const double c0 = cpu_seconds(pid);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return cpu_seconds(pid) - c0;
}

}  // namespace

int main(int argc, char** argv) {
  const int presses = argc > 1 ? std::atoi(argv[1]) : 30;
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;
  session();
  const std::string dir = temp_dir() + "/bench";
  Display* d = session().display();
  const KeyCode f10 = XKeysymToKeycode(d, XK_F10);

  Run two = start(dir, "Metode=Escombrat\r\nPolsadors=2\r\nPolsador1=F9\r\nPolsador2=F10\r\n");
  std::vector<double> press_to_key;
  for (int i = 0; i < presses; ++i) {
    const std::size_t seen = stamps(two.out).size();
    const long long pressed = now_ns();
    XTestFakeKeyEvent(d, f10, True, CurrentTime);
    XTestFakeKeyEvent(d, f10, False, CurrentTime);
    XSync(d, False);
    const long long arrived = next_stamp(two.out, seen);
    if (arrived < 0) break;
    press_to_key.push_back((arrived - pressed) / 1e6);
    // Slower than the debounce time, as a hand.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  report("switch press -> key in xterm", press_to_key);
  const double waiting = cpu_over(two.pid, seconds);
  finish(two);

  Run one = start(dir, "Metode=Escombrat\r\nPolsadors=1\r\nPolsador1=F9\r\nPas=1200\r\nVoltes=100\r\n");
  const double scanning = cpu_over(one.pid, seconds);
  finish(one);

  std::printf("CPU over %d s, two switches waiting: %.3f s (%.2f %% of one core)\n", seconds, waiting,
              100.0 * waiting / seconds);
  std::printf("CPU over %d s, one switch scanning every 1.2 s: %.3f s (%.2f %% of one core)\n", seconds,
              scanning, 100.0 * scanning / seconds);
  return 0;
}
