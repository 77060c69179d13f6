// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Types a fixed text of every Catalan and Spanish character plus printable ASCII N times into
// a recording xterm on a private X server, once with the X11 key sender and once with
// `xdotool type --delay 0`, and prints characters per second and the characters lost or
// changed for each.
//
//   padix_bench_typing [N]      (default 5)
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <string>
#include <vector>

#include "../support/typing_damage.h"
#include "common/text.h"
#include "platform/x11/x11_keys_windows.h"
#include "x11/support/x11_harness.h"

namespace {

using namespace std::chrono_literals;
namespace xt = padix::x11test;
using Clock = std::chrono::steady_clock;
using padix::bench::compare;
using padix::bench::Damage;

std::string bench_text() {
  std::string s = "àèéíïòóúüçÀÈÉÍÏÒÓÚÜÇñÑl·l¿¡ªº€«»";
  for (char c = 0x20; c < 0x7f; ++c) s += c;
  return s;
}

struct Result {
  double seconds = 0;
  std::string got;
};

// Waits until the expected number of bytes arrived, or nothing more arrives for 2 s.
Result collect(const xt::RecordingTerminal& term, std::size_t bytes, Clock::time_point start) {
  Result r;
  std::size_t last = 0;
  auto last_change = Clock::now();
  while (true) {
    r.got = term.contents();
    if (r.got.size() != last) {
      last = r.got.size();
      last_change = Clock::now();
    }
    if (r.got.size() >= bytes || Clock::now() - last_change > 2s) break;
    std::this_thread::sleep_for(1ms);
  }
  r.seconds = std::chrono::duration<double>(last_change - start).count();
  return r;
}

void report(const char* who, const Result& r, const std::u32string& want) {
  const std::u32string got = padix::utf8_decode(r.got);
  const Damage d = compare(want, got);
  std::printf("%-22s %8zu chars %8.3f s %10.0f chars/s   lost %zu   wrong %zu\n", who, want.size(),
              r.seconds, static_cast<double>(got.size()) / r.seconds, d.lost, d.wrong);
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::string text = bench_text();
  std::string all;
  for (int i = 0; i < n; ++i) all += text;
  const std::u32string want = padix::utf8_decode(all);

  // No window manager: it would spend seconds re-reading the keymap after every change that
  // xdotool and the spare keycodes make, and typing needs none.
  xt::session(false);
  // xdotool first: every keymap change keeps the window manager busy for a while, and the
  // second terminal must still be mapped in time.
  {
    xt::RecordingTerminal term("Padix bench xdotool");
    padix::platform::x11::X11KeysAndWindows keys;
    if (!keys.activate_by_title(term.title())) return 1;
    const auto start = Clock::now();
    for (int i = 0; i < n; ++i) {
      const pid_t pid = xt::spawn({"xdotool", "type", "--delay", "0", "--", text});
      int status = 0;
      waitpid(pid, &status, 0);
    }
    report("xdotool type --delay 0", collect(term, all.size(), start), want);
  }
  {
    xt::RecordingTerminal term("Padix bench keys");
    padix::platform::x11::X11KeysAndWindows keys;
    if (!keys.activate_by_title(term.title())) return 1;
    std::vector<padix::platform::KeyStroke> strokes;
    for (char32_t c : padix::utf8_decode(text)) strokes.push_back(padix::platform::KeyStroke::character(c));
    const auto start = Clock::now();
    for (int i = 0; i < n; ++i) keys.send_keys(strokes);
    report("X11 key sender", collect(term, all.size(), start), want);
  }
  return 0;
}
