// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Types 5,000 Catalan characters into a recording foot on a private headless sway, once with
// `wtype` and once with the Wayland key sender, and prints characters per second and the
// characters lost or changed; then the time from a one-character key run to its byte, under
// Wayland (foot) and under X11 (xterm on Xvfb), as median and worst of 50.
//
//   padix_bench_wayland_typing [characters]      (default 5000)
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../support/typing_damage.h"
#include "common/text.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wayland_keys_windows.h"
#include "platform/x11/x11_keys_windows.h"
#include "wayland/support/sway_session.h"
#include "x11/support/x11_harness.h"

namespace {

using namespace std::chrono_literals;
namespace wt = padix::waylandtest;
namespace xt = padix::x11test;
using Clock = std::chrono::steady_clock;
using padix::bench::compare;
using padix::bench::Damage;
using padix::platform::KeyStroke;

std::u32string bench_text(std::size_t n) {
  const std::u32string base = padix::utf8_decode(
      "Col·legi de l'Escola: àèéíïòóúüç ÀÈÉÍÏÒÓÚÜÇ, ñ Ñ, l·l L·L, ¿què? ¡sí! ª º 5€ «cometes» ");
  std::u32string s;
  while (s.size() < n) s += base;
  s.resize(n);
  return s;
}

// Waits until `bytes` arrived or nothing more arrives for 2 s; seconds from start to the last.
double collect(const std::string& file, std::size_t bytes, Clock::time_point start, std::string& got) {
  std::size_t last = 0;
  auto last_change = Clock::now();
  while (true) {
    got = wt::read_file(file);
    if (got.size() != last) {
      last = got.size();
      last_change = Clock::now();
    }
    if (got.size() >= bytes || Clock::now() - last_change > 2s) break;
    std::this_thread::sleep_for(1ms);
  }
  return std::chrono::duration<double>(last_change - start).count();
}

void report(const char* who, double seconds, const std::string& got, const std::u32string& want) {
  const std::u32string g = padix::utf8_decode(got);
  const Damage d = compare(want, g);
  std::printf("%-24s %6zu chars %8.3f s %9.0f chars/s   lost %zu   wrong %zu\n", who, want.size(), seconds,
              static_cast<double>(g.size()) / seconds, d.lost, d.wrong);
}

std::vector<KeyStroke> strokes_of(const std::u32string& s) {
  std::vector<KeyStroke> out;
  for (char32_t c : s) out.push_back(KeyStroke::character(c));
  return out;
}

// One character per run, each timed from the call to its byte in the file.
template <class Send>
void first_key(const char* who, const std::string& file, Send send) {
  std::vector<double> ms;
  for (int i = 0; i < 50; ++i) {
    const std::size_t before = wt::read_file(file).size();
    const auto start = Clock::now();
    send();
    while (wt::read_file(file).size() <= before && Clock::now() - start < 5s) std::this_thread::yield();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%-24s run to first byte: median %.2f ms, worst %.2f ms\n", who, ms[ms.size() / 2], ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::size_t n = argc > 1 ? static_cast<std::size_t>(std::max(1, std::atoi(argv[1]))) : 5000;
  const std::u32string want = bench_text(n);
  const std::string text = padix::utf8_encode(want);

  wt::SwaySession& s = wt::shared_sway();
  if (!s.skipped().empty()) {
    std::printf("not run: %s\n", s.skipped().c_str());
    return 1;
  }
  auto target = [&](const std::string& app) {
    const std::string out = s.runtime_dir() + "/" + app + ".bytes";
    const pid_t pid = wt::recording_foot(s, app, out);
    s.wait_for_app(app);
    wt::wait_for_file(out);
    while (s.focused_app_id() != app) std::this_thread::sleep_for(10ms);
    return std::make_pair(pid, out);
  };
  {
    const auto [pid, out] = target("benchwtype");
    const auto start = Clock::now();
    const pid_t w = s.spawn({"wtype", "--", text});
    waitpid(w, nullptr, 0);
    std::string got;
    const double secs = collect(out, text.size(), start, got);
    report("wtype", secs, got, want);
    s.stop(pid);
  }
  // Ours after wtype's run: the headless seat has no other keyboard, as wtype found it.
  auto connection = std::make_unique<padix::platform::wayland::WaylandConnection>(s.wayland_display());
  auto keys = std::make_unique<padix::platform::wayland::WaylandKeysAndWindows>(*connection);
  {
    const auto [pid, out] = target("benchpadix");
    const auto start = Clock::now();
    if (!keys->send_keys(strokes_of(want))) std::printf("the Wayland key sender failed\n");
    std::string got;
    const double secs = collect(out, text.size(), start, got);
    report("Wayland key sender", secs, got, want);
    first_key("Wayland key sender", out, [&] { keys->send_keys({KeyStroke::character(U'ç')}); });
    s.stop(pid);
  }
  {
    xt::session(false);
    xt::RecordingTerminal term("Padix bench first key");
    padix::platform::x11::X11KeysAndWindows x11keys;
    if (!x11keys.activate_by_title(term.title())) return 1;
    first_key("X11 key sender", term.file(), [&] { x11keys.send_keys({KeyStroke::character(U'ç')}); });
  }
  return 0;
}
