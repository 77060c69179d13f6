// The RemoteDesktop portal client against a stand-in portal on a private session bus: the
// questions it asks, the restore token it keeps, the keysyms it sends, a refusal. A logic test
// only: the real portal needs a GNOME or KDE session, which this machine does not have.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/wayland/portal_keys.h"

namespace padix::platform::wayland {
namespace {

namespace fs = std::filesystem;

std::string read_all(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class PortalKeysTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::printf("[ NOTE     ] the real portal (GNOME, KDE) is not run: no such desktop session here; "
                "this checks the client against a stand-in portal\n");
  }

  void SetUp() override {
    char tmpl[] = "/tmp/padix-portal-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    daemon_ = ::fork();
    if (daemon_ == 0) {
      ::close(fds[0]);
      const std::string fd = "--print-address=" + std::to_string(fds[1]);
      ::execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile", fd.c_str(),
               static_cast<char*>(nullptr));
      _exit(127);
    }
    ::close(fds[1]);
    char buf[512];
    const ssize_t n = ::read(fds[0], buf, sizeof buf - 1);
    ::close(fds[0]);
    if (n <= 0) GTEST_SKIP() << "not run: dbus-daemon cannot start";
    address_.assign(buf, static_cast<std::size_t>(n));
    while (!address_.empty() && address_.back() == '\n') address_.pop_back();
    log_ = dir_ + "/portal.log";
    token_ = dir_ + "/portal-token";
  }

  void TearDown() override {
    if (portal_ > 0) {
      ::kill(portal_, SIGTERM);
      ::waitpid(portal_, nullptr, 0);
    }
    if (daemon_ > 0) {
      ::kill(daemon_, SIGTERM);
      ::waitpid(daemon_, nullptr, 0);
    }
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void start_portal(const char* mode, const char* tokens = "token") {
    if (portal_ > 0) {
      ::kill(portal_, SIGTERM);
      ::waitpid(portal_, nullptr, 0);
    }
    std::remove(log_.c_str());
    portal_ = ::fork();
    if (portal_ == 0) {
      ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
      ::execl(PADIX_PORTAL_STANDIN, PADIX_PORTAL_STANDIN, log_.c_str(), mode, tokens, static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 1000 && read_all(log_).find("ready") == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(read_all(log_).find("ready"), std::string::npos);
  }

  std::string dir_, address_, log_, token_;
  pid_t daemon_ = -1, portal_ = -1;
};

TEST_F(PortalKeysTest, AsksOnceKeepsTheTokenAndSendsKeysyms) {
  start_portal("allow");
  {
    PortalKeys keys(token_, address_);
    EXPECT_TRUE(keys.send_keys({KeyStroke::down(Key::Shift), KeyStroke::character(U'a'), KeyStroke::up(Key::Shift),
                                KeyStroke::character(U'€'), KeyStroke::character(U'ç'), KeyStroke::down(Key::Control)}));
  }
  // The session's Close reaches the portal after the client is gone.
  for (int i = 0; i < 500 && read_all(log_).find("close ") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const std::string log = read_all(log_);
  EXPECT_NE(log.find("SelectDevices handle_token="), std::string::npos) << log;
  EXPECT_NE(log.find(" persist_mode=2 "), std::string::npos) << log;
  EXPECT_NE(log.find(" types=3 "), std::string::npos) << log;
  EXPECT_EQ(log.find("restore_token"), std::string::npos) << "nothing stored yet: " << log;
  // Shift_L, a, EuroSign, ccedilla, Control_L; the Control left down is released at the end.
  const std::string keys = "keysym 65505 1\nkeysym 97 1\nkeysym 97 0\nkeysym 65505 0\nkeysym 8364 1\n"
                           "keysym 8364 0\nkeysym 231 1\nkeysym 231 0\nkeysym 65507 1\nkeysym 65507 0\n";
  EXPECT_NE(log.find(keys), std::string::npos) << log;
  EXPECT_NE(log.find("close /org/freedesktop/portal/desktop/session/"), std::string::npos) << log;
  EXPECT_EQ(read_all(token_), "token-1\n");
  struct stat st {};
  ASSERT_EQ(::stat(token_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The next start hands the token back, so the portal need not ask, and keeps the new one.
  start_portal("allow", "second");
  { PortalKeys again(token_, address_); }
  EXPECT_NE(read_all(log_).find("restore_token=token-1"), std::string::npos) << read_all(log_);
  EXPECT_EQ(read_all(token_), "second-1\n");
}

TEST_F(PortalKeysTest, RefusalIsToldApartAndKeepsTheToken) {
  std::ofstream(token_) << "old-token\n";
  start_portal("refuse");
  EXPECT_THROW(PortalKeys(token_, address_), PortalRefused);
  EXPECT_EQ(read_all(token_), "old-token\n");
}

TEST_F(PortalKeysTest, NoPortalOnTheBusIsAnErrorNotARefusal) {
  try {
    PortalKeys keys(token_, address_);
    ADD_FAILURE() << "a session without a portal";
  } catch (const PortalRefused&) {
    ADD_FAILURE() << "taken for a refusal";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("portal"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace padix::platform::wayland
