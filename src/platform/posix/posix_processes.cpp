#include "platform/posix/posix_processes.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace padix::platform::posix {

namespace {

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

void reap_later(pid_t pid) {
  try {
    std::thread([pid] {
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the child is still running; it is reaped by the next start.
    unreaped().push_back(pid);
  }
}

}  // namespace

bool PosixProcesses::spawn(const std::string& program, const std::vector<std::string>& args) {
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
  posix_spawnattr_setsigmask(&attr, &empty);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                      POSIX_SPAWN_SETPGROUP);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return false;
  last_pid_ = pid;
  reap_later(pid);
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

}  // namespace padix::platform::posix
