// Switch press -> key at the target, and the CPU the program takes while scanning.
//
// On a private Xvfb with openbox: padix runs a one-area template whose start program is an
// xterm read by padix_bench_byte_stamper (it stamps every read with the monotonic clock). The
// switch is F10 through XTest, taken by the program's key grab; with two switches each press
// chooses the area at once. Then the CPU over a while: scanning with one switch (the highlight
// moving every Pas), and waiting with two (nothing moves).
//
//   padix_access_bench [presses=30] [seconds=20]
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "files/template_file.h"
#include "model/template.h"
#include "../support/bench_report.h"
#include "x11/support/x11_harness.h"

// Xlib last: its macros clash with the program's names.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace fs = std::filesystem;
using namespace padix;
using namespace padix::x11test;
using padix::bench::cpu_seconds;
using padix::bench::now_ns;
using padix::bench::report;
using Clock = std::chrono::steady_clock;

namespace {

std::vector<long long> stamps(const std::string& file) {
  std::vector<long long> out;
  std::ifstream in(file);
  long long t = 0, n = 0;
  while (in >> t >> n) out.push_back(t);
  return out;
}

long long next_stamp(const std::string& file, std::size_t seen) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    const std::vector<long long> s = stamps(file);
    if (s.size() > seen) return s[seen];
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return -1;
}

struct Run {
  pid_t pid = -1;
  std::string out;
};

// Starts padix on the bench template with these [Acces] settings and waits for its tablet and
// its switch grab.
Run start(const std::string& dir, const std::string& acces) {
  fs::remove_all(dir);
  fs::create_directories(dir + "/config/padix");
  fs::create_directories(dir + "/runtime");
  chmod((dir + "/runtime").c_str(), 0700);
  Run r;
  r.out = dir + "/typed.bytes";
  const std::string script = dir + "/record.sh";
  std::ofstream(script) << "#!/bin/sh\nstty raw -echo\nexec '" << PADIX_BIN_DIR
                         << "/padix_bench_byte_stamper' '" << r.out << "'\n";
  fs::permissions(script, fs::perms::owner_all);
  std::ofstream(dir + "/config/padix/PADIX.INI") << "[Padix]\r\nAvisTauleta=No\r\n[Acces]\r\n" << acces;
  Template t;
  t.startProgram = "xterm -u8 -T BenchTarget -geometry 80x24+420+200 -e " + script;
  AreaRecord a;
  a.x0 = 0, a.y0 = 0, a.x1 = 119, a.y1 = 119;
  a.text = "a";
  t.areas.push_back(a);
  if (auto e = escriu_plantilla(t, dir + "/bench.pxw")) {
    std::fprintf(stderr, "cannot write the template: %s\n", e->c_str());
    return r;
  }
  const std::string trace = dir + "/access.trace";
  r.pid = spawn({std::string(PADIX_BIN_DIR) + "/padix", dir + "/bench.pxw"},
                {"XDG_CONFIG_HOME=" + dir + "/config", "XDG_RUNTIME_DIR=" + dir + "/runtime",
                 "PADIX_TRACE_ACCESS=" + trace, "LC_ALL=C.UTF-8", "SDL_AUDIODRIVER=dummy"});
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
