// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/qt/wmf_render.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>

#include "platform/installation.h"

extern char** environ;

namespace padix::platform {
namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
// A 4096 x 4096 picture as PNG stays well below this.
constexpr qsizetype kMaxPngBytes = 128LL * 1024 * 1024;

std::uint16_t u16(const QByteArray& d, qsizetype at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(d[at]) |
                                    (static_cast<unsigned char>(d[at + 1]) << 8));
}

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Reads the child's output until it closes it, the size limit or the deadline.
bool read_output(int fd, QByteArray& out, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  char buffer[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    out.append(buffer, n);
    if (out.size() > kMaxPngBytes) return false;
  }
}

}  // namespace

bool looks_like_wmf(const QByteArray& data) {
  qsizetype at = 0;
  if (data.size() >= 4 &&
      (static_cast<std::uint32_t>(u16(data, 0)) | (static_cast<std::uint32_t>(u16(data, 2)) << 16)) ==
          kPlaceableKey)
    at = 22;
  if (data.size() < at + 18) return false;
  const std::uint16_t type = u16(data, at);
  const std::uint16_t version = u16(data, at + 4);
  return (type == 1 || type == 2) && u16(data, at + 2) == 9 &&
         (version == 0x0100 || version == 0x0300);
}

std::string wmf_renderer_path() {
  return helper_program("padix-wmf-render");
}

QImage render_wmf_file(const std::string& path, std::chrono::milliseconds limit) {
  const std::string helper = wmf_renderer_path();
  if (helper.empty() || ::access(helper.c_str(), X_OK) != 0) return {};

  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {};
  Fd read_end(fds[0]);
  Fd write_end(fds[1]);

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return {};
  posix_spawnattr_t attr;
  if (posix_spawnattr_init(&attr) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return {};
  }
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  // Without its redirections the helper would write into the program's own output: then it is
  // not started at all.
  const bool ready =
      posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
      posix_spawn_file_actions_adddup2(&actions, write_end.get(), STDOUT_FILENO) == 0 &&
      posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
      posix_spawnattr_setsigmask(&attr, &none) == 0 && posix_spawnattr_setsigdefault(&attr, &all) == 0 &&
      posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;

  // The path is one argument of its own: never read as an option, never through a shell.
  std::string program = helper;
  std::string file = path;
  char* argv[] = {program.data(), file.data(), nullptr};
  pid_t pid = 0;
  const int spawned = ready ? posix_spawn(&pid, helper.c_str(), &actions, &attr, argv, environ) : EINVAL;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  write_end.reset();
  if (spawned != 0) return {};

  QByteArray png;
  const bool complete = read_output(read_end.get(), png, limit);
  if (!complete) ::kill(pid, SIGKILL);
  read_end.reset();
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || png.isEmpty()) return {};

  QImage image;
  if (!image.loadFromData(png, "PNG")) return {};
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace padix::platform
