// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/single_copy.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

namespace padix::app {

namespace {

constexpr quint32 kMagic = 0x50414458;  // "PADX"
constexpr quint32 kVersion = 1;
constexpr int kWaitMs = 5000;
constexpr qint64 kMaxRequest = 64 * 1024;

using Clock = std::chrono::steady_clock;

std::optional<sockaddr_un> address(const std::string& path) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof a.sun_path) return std::nullopt;
  std::memcpy(a.sun_path, path.data(), path.size());
  return a;
}

// Whether the other end of a connected socket runs as this user.
bool peer_is_us(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && len == sizeof cred &&
         cred.uid == ::getuid();
}

// Waits for `events` on fd until the deadline; false on timeout or error.
bool wait_for(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd, events, 0};
    const int n = ::poll(&p, 1, static_cast<int>(left));
    if (n > 0) return (p.revents & events) != 0;
    if (n < 0 && errno != EINTR) return false;
  }
}

QByteArray framed_request(const Encarrec& encarrec) {
  QByteArray data;
  {
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kVersion << encarrec.carpeta << encarrec.args;
  }
  QByteArray framed;
  {
    QDataStream out(&framed, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << data;
  }
  return framed;
}

// The request in `buffer`: More while the rest is on its way, Bad for one that is not ours.
enum class Parsed { More, Bad, Done };
Parsed parse_request(const QByteArray& buffer, Encarrec& e) {
  QDataStream in(buffer);
  in.setVersion(QDataStream::Qt_6_0);
  QByteArray data;
  in >> data;
  if (in.status() == QDataStream::ReadPastEnd) return Parsed::More;
  if (in.status() != QDataStream::Ok) return Parsed::Bad;
  QDataStream body(data);
  body.setVersion(QDataStream::Qt_6_0);
  quint32 magic = 0, version = 0;
  body >> magic >> version >> e.carpeta >> e.args;
  if (body.status() != QDataStream::Ok || magic != kMagic || version != kVersion) return Parsed::Bad;
  return Parsed::Done;
}

// One second copy's connection, served from the event loop.
class Connection : public QObject {
 public:
  Connection(int fd, CopiaUnica* owner, std::function<void(const Encarrec&)> done)
      : QObject(owner), fd_(fd), notifier_(fd, QSocketNotifier::Read, this), done_(std::move(done)) {
    connect(&notifier_, &QSocketNotifier::activated, this, [this] { read(); });
  }
  ~Connection() override {
    notifier_.setEnabled(false);  // off the event loop before the descriptor goes
    ::close(fd_);
  }

 private:
  void read() {
    char chunk[4096];
    for (;;) {
      const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
      if (n > 0) {
        buffer_.append(chunk, n);
        if (buffer_.size() > kMaxRequest) return finish();
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      return finish();  // the other end left, or the socket failed
    }
    Encarrec e;
    switch (parse_request(buffer_, e)) {
      case Parsed::More: return;
      case Parsed::Bad: return finish();
      case Parsed::Done: break;
    }
    // One byte to a socket with an empty buffer does not block.
    if (::send(fd_, "1", 1, MSG_NOSIGNAL) != 1) return finish();
    // Carried out from the event loop, after the answer has gone.
    QTimer::singleShot(0, parent(), [done = done_, e] { done(e); });
    finish();
  }
  void finish() {
    notifier_.setEnabled(false);
    deleteLater();
  }
  int fd_;
  QSocketNotifier notifier_;
  std::function<void(const Encarrec&)> done_;
  QByteArray buffer_;
};

}  // namespace

bool lliura_a_la_copia_en_marxa(const QString& socket, const Encarrec& encarrec) {
  const auto addr = address(socket.toStdString());
  if (!addr) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
  auto answered = [&] {
    // A blocking connect waits while the running copy's queue is full, at most the send
    // timeout; the rest goes without blocking, against the deadline.
    const timeval limit{kWaitMs / 1000, (kWaitMs % 1000) * 1000};
    if (::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0) return false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr) != 0) return false;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return false;
    // Anyone may leave a socket in a folder: only a copy of ours is given the command line.
    if (!peer_is_us(fd)) return false;
    const QByteArray request = framed_request(encarrec);
    qsizetype sent = 0;
    while (sent < request.size()) {
      const ssize_t n = ::send(fd, request.constData() + sent, static_cast<size_t>(request.size() - sent),
                               MSG_NOSIGNAL);
      if (n > 0) {
        sent += n;
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        if (!wait_for(fd, POLLOUT, deadline)) return false;
      } else {
        return false;
      }
    }
    // The running copy answers once it has the request.
    for (;;) {
      char answer = 0;
      const ssize_t n = ::recv(fd, &answer, 1, 0);
      if (n == 1) return answer == '1';
      if (n == 0) return false;
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
      if (!wait_for(fd, POLLIN, deadline)) return false;
    }
  };
  const bool ok = answered();
  ::close(fd);
  return ok;
}

CopiaUnica::CopiaUnica(QObject* parent) : QObject(parent) {}

CopiaUnica::~CopiaUnica() {
  if (fd_ < 0) return;
  delete notifier_;  // off the event loop before the descriptor goes
  ::close(fd_);
  ::unlink(path_.c_str());
}

void CopiaUnica::deliver(const Encarrec& e) {
  if (rebut) rebut(e);
}

bool CopiaUnica::escolta(const QString& socket) {
  if (fd_ >= 0) return false;
  const std::string path = socket.toStdString();
  const auto addr = address(path);
  if (!addr) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  ::unlink(path.c_str());
  // Only this user may connect: the file has no rights for others (the runtime folder is
  // private as well), and every peer's user is checked.
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr) == 0;
  if (!bound || ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 16) != 0) {
    ::close(fd);
    if (bound) ::unlink(path.c_str());
    return false;
  }
  fd_ = fd;
  path_ = path;
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { accept_all(); });
  return true;
}

void CopiaUnica::accept_all() {
  for (;;) {
    const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (c < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // none waiting (or out of descriptors: the next call tries again)
    }
    if (!peer_is_us(c)) {
      ::close(c);
      continue;
    }
    new Connection(c, this, [this](const Encarrec& e) { deliver(e); });
  }
}

}  // namespace padix::app
