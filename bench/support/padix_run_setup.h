// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// What the benchmarks that run the program set up the same way: a private configuration and
// runtime folder, a one-area template, the recording target's script and the stamps it writes.
// The including target defines PADIX_BIN_DIR.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "files/template_file.h"
#include "model/template.h"

namespace padix::bench {

// Fresh config/padix and runtime folders below dir (the runtime one private, as the program wants).
inline void prepare_home(const std::string& dir) {
  namespace fs = std::filesystem;
  fs::create_directories(dir + "/config/padix");
  fs::create_directories(dir + "/runtime");
  if (::chmod((dir + "/runtime").c_str(), 0700) != 0) std::perror("chmod runtime folder");
}

// The program's environment for a run in dir, with the extra variables given.
inline std::vector<std::string> padix_environment(const std::string& dir, std::vector<std::string> extra = {}) {
  std::vector<std::string> env = {"XDG_CONFIG_HOME=" + dir + "/config", "XDG_RUNTIME_DIR=" + dir + "/runtime"};
  env.insert(env.end(), extra.begin(), extra.end());
  env.push_back("LC_ALL=C.UTF-8");
  env.push_back("SDL_AUDIODRIVER=dummy");
  return env;
}

// A script for a terminal to run: raw input read by padix_bench_byte_stamper into `out`.
inline std::string write_stamper_script(const std::string& dir, const std::string& out) {
  const std::string script = dir + "/record.sh";
  std::ofstream(script) << "#!/bin/sh\nstty raw -echo\nexec '" << PADIX_BIN_DIR
                         << "/padix_bench_byte_stamper' '" << out << "'\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return script;
}

// A template of one area typing "a" over the top left corner, with this start program and
// start keys; false (said on standard error) when it cannot be written.
inline bool write_one_area_template(const std::string& path, const std::string& start_program,
                                    const std::string& start_keys = {}) {
  Template t;
  t.startProgram = start_program;
  t.startKeys = start_keys;
  AreaRecord a;
  a.x0 = 0, a.y0 = 0, a.x1 = 119, a.y1 = 119;
  a.text = "a";
  t.areas.push_back(a);
  if (auto e = escriu_plantilla(t, path)) {
    std::fprintf(stderr, "cannot write the template: %s\n", e->c_str());
    return false;
  }
  return true;
}

// The xterm that records what it is typed, as a start program.
inline std::string stamping_xterm(const std::string& script) {
  return "xterm -u8 -T BenchTarget -geometry 80x24+420+200 -e " + script;
}

// The stamps the target wrote: the monotonic time of each read of its terminal.
inline std::vector<long long> stamps(const std::string& file) {
  std::vector<long long> out;
  std::ifstream in(file);
  long long t = 0, n = 0;
  while (in >> t >> n) out.push_back(t);
  return out;
}

// Waits for a stamp after the first `seen`; its time, or -1.
inline long long next_stamp(const std::string& file, std::size_t seen) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    const std::vector<long long> s = stamps(file);
    if (s.size() > seen) return s[seen];
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return -1;
}

}  // namespace padix::bench
