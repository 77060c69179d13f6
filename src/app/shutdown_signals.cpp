#include "app/shutdown_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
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
  [[maybe_unused]] const ssize_t n = ::write(g_pipe[0], &c, 1);
  errno = saved;
}

}  // namespace

const std::atomic<bool>* sortida_demanada() { return &g_requested; }

SenyalsSortida::SenyalsSortida(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0) return;
  ::fcntl(g_pipe[0], F_SETFL, O_NONBLOCK);
  notifier_ = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { llegeix(); });
  struct sigaction sa {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : kSignals) sigaction(sig, &sa, nullptr);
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
