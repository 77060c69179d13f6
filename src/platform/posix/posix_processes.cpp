// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/posix/posix_processes.h"

#include <dirent.h>
#include <signal.h>
#include <sys/prctl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace padix::platform::posix {

// Written once by the reaping thread, read by the program's thread.
class PosixProcesses::Watched : public Opening {
 public:
  std::optional<int> exit_code() const override {
    const int v = code_.load();
    if (v == kRunning) return std::nullopt;
    return v;
  }
  void ended(int status) {
    code_.store(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0));
  }

 private:
  static constexpr int kRunning = -1;
  std::atomic<int> code_{kRunning};
};

namespace {

// Launches so far: each is its own process group (setpgroup 0), which its orphans keep.
// Never destroyed: reaping threads may still use them while the program exits.
std::mutex& launches_lock() {
  static auto* m = new std::mutex;
  return *m;
}
std::set<pid_t>& launch_groups() {
  static auto* groups = new std::set<pid_t>;
  return *groups;
}
std::set<pid_t>& direct_children() {
  static auto* pids = new std::set<pid_t>;
  return *pids;
}

// Waits for the child in the background; only our own pid is waited for, so children that
// other parts of the program (or Qt) start are left to them.
// Children no thread could be made for; tried again at every start.
std::vector<pid_t>& unreaped() {
  static std::vector<pid_t> pids;
  return pids;
}

void reap_finished() {
  auto& pids = unreaped();
  std::erase_if(pids, [](pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) != 0;
  });
}

template <typename Watch>
void reap_later(pid_t pid, std::shared_ptr<Watch> watch) {
  try {
    std::thread([pid, watch] {
      int status = 0;
      int rc = 0;
      while ((rc = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
      }
      if (watch && rc == pid) watch->ended(status);
      std::lock_guard lock(launches_lock());
      direct_children().erase(pid);
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the child is still running; it is reaped by the next start.
    unreaped().push_back(pid);
  }
}

struct ProcStat {
  pid_t ppid = 0;
  pid_t pgrp = 0;
  char state = '?';
};

// /proc/<pid>/stat; the name in parentheses may hold blanks and parentheses.
bool read_stat(pid_t pid, ProcStat& out) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!f || !std::getline(f, line)) return false;
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return false;
  std::istringstream rest(line.substr(close + 1));
  rest >> out.state >> out.ppid >> out.pgrp;
  return static_cast<bool>(rest);
}

template <typename F>
void for_each_process(F&& f) {
  DIR* dir = opendir("/proc");
  if (!dir) return;
  while (dirent* ent = readdir(dir)) {
    char* end = nullptr;
    const long pid = std::strtol(ent->d_name, &end, 10);
    if (pid <= 0 || *end != 0) continue;
    f(static_cast<pid_t>(pid));
  }
  closedir(dir);
}

// Orphans of our launches that ended: as their keeper we reap them. Only members of a launch's
// process group that we did not start ourselves, so children other parts of the program start
// (and reap) are never touched.
void reap_orphans() {
  const pid_t self = getpid();
  std::set<pid_t> groups, direct;
  {
    std::lock_guard lock(launches_lock());
    groups = launch_groups();
    direct = direct_children();
  }
  if (groups.empty()) return;
  for_each_process([&](pid_t pid) {
    ProcStat st;
    if (!read_stat(pid, st) || st.ppid != self || st.state != 'Z') return;
    if (direct.count(pid) || !groups.count(st.pgrp)) return;
    int status = 0;
    ::waitpid(pid, &status, WNOHANG);
  });
}

}  // namespace

PosixProcesses::PosixProcesses() { ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0); }

bool PosixProcesses::in_launch(int pid, int root) {
  if (pid <= 0 || root <= 0) return false;
  ProcStat st;
  pid_t p = pid;
  // Up the parent chain; an orphan kept under us is recognised by its launch's group.
  for (int steps = 0; p > 1 && steps < 64; ++steps) {
    if (p == root) return true;
    if (!read_stat(p, st)) return false;
    if (st.pgrp == root) return true;
    p = st.ppid;
  }
  return false;
}

bool PosixProcesses::launch_running(int root) {
  if (root <= 0) return false;
  reap_orphans();
  bool running = false;
  for_each_process([&](pid_t pid) {
    if (running) return;
    ProcStat st;
    if (!read_stat(pid, st) || st.state == 'Z' || st.state == 'X') return;
    if (pid == root || st.pgrp == root) running = true;
  });
  return running;
}

bool PosixProcesses::spawn(const std::string& program, const std::vector<std::string>& args,
                           std::shared_ptr<Watched> watch) {
  if (program.empty()) return false;
  reap_finished();
  std::vector<std::string> owned;
  owned.reserve(args.size() + 1);
  owned.push_back(program);
  owned.insert(owned.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawnattr_t attr;
  if (posix_spawnattr_init(&attr) != 0) return false;
  // The child starts with default signal handling and an empty mask, in its own process
  // group, so it neither inherits the program's signal set-up nor dies with its terminal.
  sigset_t empty, all;
  sigemptyset(&empty);
  sigfillset(&all);
  const bool ready = posix_spawnattr_setsigmask(&attr, &empty) == 0 &&
                     posix_spawnattr_setsigdefault(&attr, &all) == 0 &&
                     posix_spawnattr_setpgroup(&attr, 0) == 0 &&
                     posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                                         POSIX_SPAWN_SETPGROUP) == 0;
  pid_t pid = 0;
  const int rc = ready ? posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv.data(), environ) : EINVAL;
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return false;
  last_pid_ = pid;
  {
    std::lock_guard lock(launches_lock());
    launch_groups().insert(pid);
    direct_children().insert(pid);
  }
  reap_orphans();
  reap_later(pid, std::move(watch));
  return true;
}

bool PosixProcesses::start(const std::string& program, const std::vector<std::string>& args,
                           ShowState /*show*/) {
  return spawn(program, args);
}

bool PosixProcesses::open_document(const std::string& path) {
  if (path.empty()) return false;
  // A name starting with "-" would be read as an option of the opener.
  return spawn(opener, {path[0] == '-' ? "./" + path : path});
}

std::shared_ptr<const Opening> PosixProcesses::open_document_watched(const std::string& path) {
  if (path.empty()) return nullptr;
  auto watch = std::make_shared<Watched>();
  if (!spawn(opener, {path[0] == '-' ? "./" + path : path}, watch)) return nullptr;
  return watch;
}

}  // namespace padix::platform::posix
