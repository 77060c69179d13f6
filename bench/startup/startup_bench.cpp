// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Run mode's start beside two desktop text editors, in one run on one private X server (Xvfb +
// openbox): the time from starting the program to its first mapped top-level window, and its
// resident memory (VmRSS) and shared-library count once it has settled.
//
//   padix_bench_startup [ROUNDS [PADIX]]   (default 5 rounds of this build's padix; PADIX
//                                         names another build's program to compare)
//
// Padix runs a one-page template without a start program, with no tablet warning, so the
// window it maps is the on-screen sheet. The goals: no slower than mousepad to its window, and
// under 45 MB resident without a webcam.
// Before Xlib, whose macros (None) clash with names of ours.
#include "files/template_file.h"
#include "model/template.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "../support/bench_report.h"
#include "x11/support/x11_harness.h"

namespace {

namespace fs = std::filesystem;
namespace xt = padix::x11test;
using namespace std::chrono_literals;

// The window's _NET_WM_PID, or -1.
long window_pid(Display* d, Window w) {
  static const Atom pid_atom = XInternAtom(d, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(d, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after,
                         &data) == Success &&
      data) {
    if (format == 32 && n == 1) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
  }
  return pid;
}

// Whether a viewable window of process pid stands anywhere in the tree under w.
bool has_mapped_window(Display* d, Window w, long pid, int depth = 0) {
  XWindowAttributes a;
  if (depth > 0 && window_pid(d, w) == pid && XGetWindowAttributes(d, w, &a) &&
      a.map_state == IsViewable)
    return true;
  if (depth > 3) return false;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &n)) return false;
  bool found = false;
  for (unsigned i = 0; i < n && !found; ++i) found = has_mapped_window(d, children[i], pid, depth + 1);
  if (children) XFree(children);
  return found;
}

// A value of /proc/PID/status in kB ("VmRSS").
double status_kb(pid_t pid, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1);
  return 0;
}

// Shared libraries mapped into the process.
int library_count(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
  std::vector<std::string> seen;
  std::string line;
  while (std::getline(in, line)) {
    const auto slash = line.find('/');
    if (slash == std::string::npos || line.find(".so", slash) == std::string::npos) continue;
    const std::string path = line.substr(slash);
    bool known = false;
    for (const auto& s : seen) known = known || s == path;
    if (!known) seen.push_back(path);
  }
  return static_cast<int>(seen.size());
}

struct Program {
  std::string name;
  std::vector<std::string> argv;
  std::vector<std::string> env;
};

struct Result {
  std::vector<double> map_ms, rss_mb, libs;
};

void round(const Program& p, Result& r) {
  Display* d = xt::session().display();
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = xt::spawn(p.argv, p.env);
  const bool mapped = xt::wait_until([&] { return has_mapped_window(d, DefaultRootWindow(d), pid); }, 20s);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  if (mapped) {
    r.map_ms.push_back(ms);
    // Settled: what it holds while waiting for the user.
    std::this_thread::sleep_for(1500ms);
    r.rss_mb.push_back(status_kb(pid, "VmRSS") / 1024.0);
    r.libs.push_back(library_count(pid));
  } else {
    std::printf("%s mapped no window within 20 s\n", p.name.c_str());
  }
  xt::stop(pid);
}

void report_values(const std::string& what, std::vector<double> v, const char* unit) {
  if (v.empty()) return;
  std::sort(v.begin(), v.end());
  std::printf("%-40s n=%zu  median %7.1f %s  min %7.1f  max %7.1f\n", what.c_str(), v.size(),
              v[v.size() / 2], unit, v.front(), v.back());
}

bool installed(const std::string& program) {
  return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  xt::session();
  const std::string dir = xt::temp_dir();
  fs::create_directories(dir + "/config/padix");
  fs::create_directories(dir + "/runtime");
  ::chmod((dir + "/runtime").c_str(), 0700);
  std::ofstream(dir + "/config/padix/PADIX.INI")
      << "[Padix]\r\nIdioma=CATALA\r\nModel=ZETA\r\nPort=AUTODETECT\r\nAvisTauleta=No\r\n";
  // A one-page template of two areas, without a start program.
  const std::string tpl = dir + "/una.pxw";
  padix::Template t;
  for (const auto& [x0, x1, text] : {std::tuple{0, 59, "hola "}, std::tuple{60, 119, "adeu "}}) {
    padix::AreaRecord a;
    a.x0 = static_cast<padix::i16>(x0);
    a.x1 = static_cast<padix::i16>(x1);
    a.y0 = 0;
    a.y1 = 119;
    a.page = 1;
    a.text = text;
    t.areas.push_back(a);
  }
  if (const auto error = padix::escriu_plantilla(t, tpl)) {
    std::fprintf(stderr, "cannot write the template: %s\n", error->c_str());
    return 1;
  }
  fs::create_directories(dir + "/home");
  // The editors keep sessions and settings in the home folder: a fresh one for each run.
  const std::vector<std::string> common{"HOME=" + dir + "/home", "XDG_CONFIG_HOME=" + dir + "/config",
                                        "XDG_RUNTIME_DIR=" + dir + "/runtime", "LANG=C.UTF-8",
                                        "LC_ALL=C.UTF-8", "SDL_AUDIODRIVER=dummy", "NO_AT_BRIDGE=1"};
  const std::string padix = argc > 2 ? argv[2] : std::string(PADIX_BIN_DIR) + "/padix";
  std::vector<Program> programs{{"padix (run mode)", {padix, tpl}, common}};
  for (const char* editor : {"mousepad", "featherpad"}) {
    if (installed(editor))
      programs.push_back({editor, {editor, dir + "/nota.txt"}, common});
    else
      std::printf("%s is not installed: left out\n", editor);
  }
  std::vector<Result> results(programs.size());
  // Alternating, so a load that comes and goes falls on every program alike.
  for (int k = 0; k < rounds; ++k)
    for (std::size_t i = 0; i < programs.size(); ++i) round(programs[i], results[i]);
  for (std::size_t i = 0; i < programs.size(); ++i) {
    report_values(programs[i].name + ": start to mapped window", results[i].map_ms, "ms");
    report_values(programs[i].name + ": resident memory", results[i].rss_mb, "MB");
    report_values(programs[i].name + ": shared libraries", results[i].libs, "  ");
  }
  return 0;
}
