// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/shutdown_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace padix::app {

namespace {

int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_pending = 0;
std::atomic<bool> g_requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void on_signal(int sig) {
  if (g_pending) {
    // Asked again before the first was handled: the default action, at once.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  g_pending = 1;
  g_requested.store(true);
  const int saved = errno;
  const char c = static_cast<char>(sig);
  // A full socket already holds a byte that wakes the window thread. Any other failure leaves
  // only the flag, and is said in the one way a signal handler may.
  if (::write(g_pipe[0], &c, 1) < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
    static constexpr char kLost[] = "padix: a stop signal could not wake the window\n";
    const ssize_t said = ::write(STDERR_FILENO, kLost, sizeof kLost - 1);
    static_cast<void>(said);  // without a standard error there is no one left to tell
  }
  errno = saved;
}

}  // namespace

const std::atomic<bool>* sortida_demanada() { return &g_requested; }

SenyalsSortida::SenyalsSortida(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0) {
    std::perror("padix: no socket for the stop signals; they end the program at once");
    return;
  }
  // The handler must never block on its write.
  if (::fcntl(g_pipe[0], F_SETFL, O_NONBLOCK) != 0) {
    std::perror("padix: the stop signal socket cannot be made non-blocking; signals end the program at once");
    return;
  }
  notifier_ = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { llegeix(); });
  struct sigaction sa {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : kSignals) {
    if (::sigaction(sig, &sa, nullptr) != 0) std::perror("padix: a stop signal cannot be caught");
  }
}

SenyalsSortida::~SenyalsSortida() {
  for (int sig : kSignals) std::signal(sig, SIG_DFL);
  for (int& fd : g_pipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

void SenyalsSortida::llegeix() {
  char c = 0;
  if (::read(g_pipe[1], &c, 1) != 1) return;
  emit demanada(static_cast<unsigned char>(c));
}

}  // namespace padix::app
