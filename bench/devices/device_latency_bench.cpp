// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Device-to-keystroke latency, each against the poller's own tick, on a private Xvfb with
// openbox and a recording xterm as the target.
//
// Serial tablet: the program itself runs on the tablet simulator's pseudo-terminal; a press
// is a packet stream, and the times are the first packet on the line, the poller tick that
// handed the press on (the program's PADIX_TRACE_PRESSES trace) and the key's byte in the
// xterm's file. It is measured twice: packets whole, and cut at random into pieces of 1 to 16
// bytes with the finger on row 94 (the byte "^"), as USB-serial adapters deliver them.
//
// Dance pad: SDL's virtual joystick in this process, read by the real SDL backend through the
// dance-pad driver, the device sampler and the press poller, which type with the real X11 key
// sender; the two timers tick every 100 ms here as the program's do, the sampler first.
//
//   padix_device_latency_bench [presses]
#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "actions/engine.h"
#include "actions/execute_text.h"
#include "actions/target_window.h"
#include "devices/dance_pad.h"
#include "devices/drivers.h"
#include "files/template_file.h"
#include "model/template.h"
#include "model/template_model.h"
#include "platform/fake/fake_platform.h"
#include "platform/sdl/sdl_joystick.h"
#include "platform/x11/x11_keys_windows.h"
#include "run/poller.h"
#include "unit/run/run_fixture.h"
#include "x11/devices/nova_simulator.h"
#include "../support/bench_report.h"
#include "x11/support/x11_harness.h"

namespace fs = std::filesystem;
using namespace padix;
using namespace padix::x11test;
using padix::bench::now_ns;
using padix::bench::report;
using Clock = std::chrono::steady_clock;

namespace {

std::uintmax_t size_of(const std::string& f) {
  std::error_code ec;
  const auto s = fs::file_size(f, ec);
  return ec ? 0 : s;
}

long long wait_growth(const std::string& file, std::uintmax_t size) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    if (size_of(file) > size) return now_ns();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return -1;
}

std::vector<long long> numbers_after(const std::string& text, const std::string& prefix) {
  std::vector<long long> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) out.push_back(std::stoll(line.substr(prefix.size())));
  return out;
}

std::string recording_script(const std::string& dir, const std::string& out) {
  const std::string script = dir + "/record.sh";
  std::ofstream(script) << "#!/bin/sh\nstty raw -echo\nexec cat > '" << out << "'\n";
  fs::permissions(script, fs::perms::owner_all);
  return script;
}

void serial_tablet(int presses, bool cuts) {
  const std::string dir = temp_dir() + (cuts ? "/nova-cut" : "/nova");
  fs::create_directories(dir + "/config/padix");
  fs::create_directories(dir + "/runtime");
  chmod((dir + "/runtime").c_str(), 0700);
  trust_folder(dir + "/config/padix", dir);
  const std::string out = dir + "/typed.bytes", trace = dir + "/presses.trace";
  NovaSimulator tablet(dir);
  std::ofstream(dir + "/config/padix/PADIX.INI", std::ios::binary)
      << "[Padix]\r\nModel=NOVA\r\nPort=COM1\r\nRetardPort=2\r\nInterval=100\r\n[Ports]\r\nCOM1="
      << tablet.link() << "\r\n";
  Template t;
  t.startProgram = "xterm -u8 -T NovaBench -geometry 80x24+420+200 -e " + recording_script(dir, out);
  AreaRecord a;
  a.x0 = 0, a.y0 = 0, a.x1 = 119, a.y1 = 119;
  a.text = "a";
  t.areas.push_back(a);
  if (escriu_plantilla(t, dir + "/bench.pxw")) return;
  const pid_t padix = spawn({std::string(PADIX_BIN_DIR) + "/padix", dir + "/bench.pxw"},
                            {"XDG_CONFIG_HOME=" + dir + "/config", "XDG_RUNTIME_DIR=" + dir + "/runtime",
                             "PADIX_TRACE_PRESSES=" + trace, "LC_ALL=C.UTF-8", "SDL_AUDIODRIVER=dummy"});
  wait_until([&] { return tablet.streaming() && fs::exists(out); });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  if (cuts) tablet.send("cuts");
  const std::string press = cuts ? "press 50 94" : "press 60 60";

  std::mt19937 rng(7);
  std::vector<double> packet_to_tick, tick_to_key, packet_to_key;
  for (int i = 0; i < presses; ++i) {
    // Six idle ticks: the held-press rule lets the same area run again.
    std::this_thread::sleep_for(std::chrono::milliseconds(650 + rng() % 100));
    const auto before = size_of(out);
    const std::size_t sent_before = numbers_after(tablet.log(), "sent ").size();
    const std::size_t traced = numbers_after(read_file(trace), "").size();
    tablet.send(press);
    const long long arrived = wait_growth(out, before);
    tablet.send("release");
    if (arrived < 0) {
      std::printf("  no key arrived; tablet log tail:\n%s\n", tablet.log().substr(tablet.log().size() > 400 ? tablet.log().size() - 400 : 0).c_str());
      break;
    }
    std::vector<long long> sent, ticks;
    wait_until([&] { return (ticks = numbers_after(read_file(trace), "")).size() > traced; });
    sent = numbers_after(tablet.log(), "sent ");
    if (sent.size() <= sent_before || ticks.size() <= traced) continue;
    const double packet = static_cast<double>(sent[sent_before]);  // ms, same monotonic clock
    const double tick = static_cast<double>(ticks[traced]) / 1e6;
    packet_to_tick.push_back(tick - packet);
    tick_to_key.push_back((static_cast<double>(arrived) - static_cast<double>(ticks[traced])) / 1e6);
    packet_to_key.push_back(static_cast<double>(arrived) / 1e6 - packet);
  }
  std::printf("serial tablet, poller tick 100 ms, %d presses%s\n", presses,
              cuts ? ", packets cut at random into 1..16 bytes, finger on row 94" : "");
  report("  first packet -> poller tick", packet_to_tick);
  report("  poller tick -> key in xterm", tick_to_key);
  report("  first packet -> key in xterm", packet_to_key);
  stop(padix);
  if (Window w = find_window("NovaBench")) XKillClient(session().display(), w);
  XSync(session().display(), False);
}

void dance_pad(int presses) {
  platform::SdlJoystick sdl{true};
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
  SDL_Joystick* js = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  if (!js) {
    std::printf("dance pad: SDL could not attach a virtual joystick (%s)\n", SDL_GetError());
    return;
  }
  RecordingTerminal term("PadBench", 420, 200);
  platform::fake::FakePlatform fp;
  platform::x11::X11KeysAndWindows keys;
  platform::Platform services{keys,        fp.pointer,  fp.clipboard, fp.pictures, fp.processes,
                              fp.sound,    fp.speech,   fp.joystick,  fp.serial,   fp.capture,
                              fp.profiles, fp.registry, fp.dialogs,   fp.clock,    fp.beep, fp.paths};
  TemplateModel model(fp.beep);
  Engine e(services, model);
  e.tpl().pageCount = 1;
  e.tpl().currentPage = 1;
  AreaRecord a;
  a.x0 = 0, a.y0 = 0, a.x1 = 119, a.y1 = 119;
  a.page = 1;
  a.text = "a";
  e.tpl().areas.push_back(a);
  registra_finestra_llancada(e, static_cast<platform::WindowId>(term.window()));
  e.state.dispositiu_present = true;

  devices::BallJoystick ball(sdl);
  run::Dispositius devs;
  devs.registra("DANCEPAD", std::make_unique<devices::DriverBall>(ball));
  run::testing::RecordingWindow window;
  run::Poller poller(e, devs, window);
  poller.model = "DANCEPAD";
  poller.activa = [&] { activa_area(e); };
  run::inicia_dispositiu(devs, "DANCEPAD", 7, 0);

  std::mt19937 rng(11);
  std::vector<double> change_to_tick, tick_to_key, change_to_key;
  const auto period = std::chrono::milliseconds(100);
  auto next_tick = Clock::now() + period;
  for (int i = 0; i < presses; ++i) {
    // Released for six ticks, then a press at a random moment between two ticks.
    for (int k = 0; k < 6; ++k) {
      std::this_thread::sleep_until(next_tick);
      next_tick += period;
      poller.tick_timer3();
      poller.tick_timer1();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 100));
    const auto before = size_of(term.file());
    const long long changed = now_ns();
    SDL_JoystickSetVirtualButton(js, 3, 1);  // button 4: square (20, 20)
    long long tick = -1;
    while (tick < 0) {
      std::this_thread::sleep_until(next_tick);
      next_tick += period;
      const long handed = poller.pulsacions;
      const long long t = now_ns();
      poller.tick_timer3();
      poller.tick_timer1();
      if (poller.pulsacions != handed) tick = t;
    }
    const long long arrived = wait_growth(term.file(), before);
    SDL_JoystickSetVirtualButton(js, 3, 0);
    if (arrived < 0) break;
    change_to_tick.push_back((tick - changed) / 1e6);
    tick_to_key.push_back((arrived - tick) / 1e6);
    change_to_key.push_back((arrived - changed) / 1e6);
  }
  std::printf("dance pad, sampler and poller ticks 100 ms, %d presses\n", presses);
  report("  button down -> poller tick", change_to_tick);
  report("  poller tick -> key in xterm", tick_to_key);
  report("  button down -> key in xterm", change_to_key);
  SDL_JoystickClose(js);
  SDL_JoystickDetachVirtual(index);
}

}  // namespace

int main(int argc, char** argv) {
  const int presses = argc > 1 ? std::atoi(argv[1]) : 30;
  session();
  serial_tablet(presses, false);
  serial_tablet(presses, true);
  dance_pad(presses);
  return 0;
}
