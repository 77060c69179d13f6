#include "platform/posix/posix_processes.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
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
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the child is still running; it is reaped by the next start.
    unreaped().push_back(pid);
  }
}

}  // namespace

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
