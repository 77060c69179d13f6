// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The socket a second copy hands its command line over, with both ends in this process: the
// second copy's side on a thread of its own, the running copy's served by the event loop.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDataStream>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "app/single_copy.h"
#include "unit/app/app_fixture.h"

namespace padix::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class SingleCopySocket : public ::testing::Test {
 protected:
  SingleCopySocket() {
    qt();
    char tmpl[] = "/tmp/padix-copy-test-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    path_ = QString::fromStdString(dir_ + "/padix.sock");
    running_.rebut = [this](const Encarrec& e) {
      got_.push_back(e);
    };
  }
  ~SingleCopySocket() override { fs::remove_all(dir_); }

  // Runs the event loop until `f` (on a thread of its own) is over, then gives its result.
  template <typename F>
  auto serve_while(F f, std::chrono::milliseconds before_serving = {}) {
    auto done = std::async(std::launch::async, f);
    std::this_thread::sleep_for(before_serving);
    QElapsedTimer t;
    t.start();
    while (done.wait_for(0s) != std::future_status::ready && t.elapsed() < 20000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // What the answer leaves for the event loop.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    return done.get();
  }

  // Sends raw bytes as a second copy would, in pieces; true when the answer was "1".
  bool send_raw(const std::vector<QByteArray>& pieces) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, path_.toStdString().c_str(), sizeof a.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      ::close(fd);
      return false;
    }
    for (const QByteArray& p : pieces) {
      if (::send(fd, p.constData(), static_cast<size_t>(p.size()), MSG_NOSIGNAL) != p.size()) break;
      std::this_thread::sleep_for(100ms);
    }
    timeval tv{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    char answer = 0;
    const bool ok = ::recv(fd, &answer, 1, 0) == 1 && answer == '1';
    ::close(fd);
    return ok;
  }

  static QByteArray request(quint32 magic, quint32 version, const Encarrec& e) {
    QByteArray body, framed;
    QDataStream b(&body, QIODevice::WriteOnly);
    b.setVersion(QDataStream::Qt_6_0);
    b << magic << version << e.carpeta << e.args;
    QDataStream f(&framed, QIODevice::WriteOnly);
    f.setVersion(QDataStream::Qt_6_0);
    f << body;
    return framed;
  }

  std::string dir_;
  QString path_;
  CopiaUnica running_;
  std::vector<Encarrec> got_;
};

TEST_F(SingleCopySocket, TheCommandLineArrivesAsSent) {
  ASSERT_TRUE(running_.escolta(path_));
  struct stat st {};
  ASSERT_EQ(::stat(path_.toStdString().c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "others may connect";

  const Encarrec cases[] = {
      {"/home/alumne/Escriptori", {"Lletres i números.pxw", "--menu"}},
      {"/tmp", {}},  // no template: "show yourself"
      {QString(3000, QChar(0x00e9)), {QString(5000, 'a')}},  // more than one read's worth
  };
  for (const Encarrec& e : cases) {
    got_.clear();
    EXPECT_TRUE(serve_while([&] { return lliura_a_la_copia_en_marxa(path_, e); }));
    ASSERT_EQ(got_.size(), 1u) << e.carpeta.left(20).toStdString();
    EXPECT_EQ(got_[0].carpeta, e.carpeta);
    EXPECT_EQ(got_[0].args, e.args);
  }
}

TEST_F(SingleCopySocket, ARequestInPiecesIsTakenWhole) {
  ASSERT_TRUE(running_.escolta(path_));
  const QByteArray r = request(0x50414458, 1, {"/srv", {"a.pxw"}});
  EXPECT_TRUE(serve_while([&] { return send_raw({r.left(2), r.mid(2, 9), r.mid(11)}); }));
  ASSERT_EQ(got_.size(), 1u);
  EXPECT_EQ(got_[0].args, QStringList{"a.pxw"});
}

TEST_F(SingleCopySocket, WhatIsNotARequestIsRefusedAndServingGoesOn) {
  ASSERT_TRUE(running_.escolta(path_));
  const Encarrec e{"/srv", {"a.pxw"}};
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"another program's magic", request(0x12345678, 1, e)},
      {"a later version", request(0x50414458, 2, e)},
      {"a body cut short", [&] {
         QByteArray r = request(0x50414458, 1, e);
         r.chop(6);
         QByteArray framed;
         QDataStream f(&framed, QIODevice::WriteOnly);
         f << r.mid(4);  // a whole frame of a broken body
         return framed;
       }()},
      {"more than a request may be", QByteArray(70 * 1024, 'x')},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(serve_while([&] { return send_raw({c.bytes}); })) << c.what;
    EXPECT_TRUE(got_.empty()) << c.what;
  }
  EXPECT_TRUE(serve_while([&] { return lliura_a_la_copia_en_marxa(path_, e); }));
  EXPECT_EQ(got_.size(), 1u);
}

TEST_F(SingleCopySocket, NoRunningCopyIsAnsweredAtOnce) {
  // Nobody listens: no file, then the file a crashed copy left.
  EXPECT_FALSE(lliura_a_la_copia_en_marxa(path_, {"/", {}}));
  {
    CopiaUnica crashed;
    ASSERT_TRUE(crashed.escolta(path_));
  }
  EXPECT_FALSE(fs::exists(path_.toStdString())) << "the socket outlived its copy";
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::strncpy(a.sun_path, path_.toStdString().c_str(), sizeof a.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ::close(fd);  // a stale file, nobody behind it
  QElapsedTimer t;
  t.start();
  EXPECT_FALSE(lliura_a_la_copia_en_marxa(path_, {"/", {}}));
  EXPECT_LT(t.elapsed(), 4000);
  // The next copy to start takes the stale name over.
  EXPECT_TRUE(running_.escolta(path_));
  EXPECT_TRUE(serve_while([&] { return lliura_a_la_copia_en_marxa(path_, {"/", {}}); }));
}

TEST_F(SingleCopySocket, ASecondCopyWaitsWhileTheQueueIsFull) {
  ASSERT_TRUE(running_.escolta(path_));
  // Connections nobody has taken yet, until the queue refuses more.
  std::vector<int> waiting;
  for (int i = 0; i < 200; ++i) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, path_.toStdString().c_str(), sizeof a.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      ::close(fd);
      break;
    }
    waiting.push_back(fd);
  }
  ASSERT_LT(waiting.size(), 200u) << "the queue never filled";
  // The event loop takes them only once the second copy has started waiting.
  EXPECT_TRUE(serve_while([&] { return lliura_a_la_copia_en_marxa(path_, {"/srv", {"a.pxw"}}); },
                          std::chrono::milliseconds(500)));
  EXPECT_EQ(got_.size(), 1u);
  for (int fd : waiting) ::close(fd);
}

}  // namespace
}  // namespace padix::app
