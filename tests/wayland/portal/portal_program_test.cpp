// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The real program on a compositor that offers neither a virtual keyboard nor a virtual pointer
// (weston, on a private Xvfb for its seat), as on GNOME: it takes the portal (the stand-in on a
// private bus) for keys and pointer, an area pressed on the serial tablet (the simulator on a
// pseudo-terminal) sends its key and MOUSE commands there, and a SIGTERM ends it through its own
// way out, which closes the portal session.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "files/template_file.h"
#include "model/template.h"
#include "support/exec_program.h"
#include "wayland/portal/portal_fixture.h"

namespace padix::platform::wayland {
namespace {

bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Standard output and error go to `out`, error to /dev/null when `quiet`.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& out,
            bool quiet = false) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = quiet ? ::open("/dev/null", O_WRONLY) : fd;
    if (fd >= 0) ::dup2(fd, 1);
    if (err >= 0) ::dup2(err, 2);
    padix::testsupport::exec_program(argv, env);
  }
  return pid;
}

class PortalProgram : public PortalKeysTest {
 protected:
  void SetUp() override {
    PortalKeysTest::SetUp();
    if (IsSkipped()) return;
    if (std::system("command -v weston >/dev/null 2>&1 && command -v Xvfb >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "not run: no weston or Xvfb (apt-get install weston xvfb)";
    run_ = dir_ + "/run";
    fs::create_directories(run_);
    fs::permissions(run_, fs::perms::owner_all, fs::perm_options::replace);
    path_ = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    // weston's headless backend has no seat; its X11 backend takes Xvfb's keyboard and pointer.
    const std::string display = dir_ + "/display";
    xvfb_ = spawn({"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {"PATH=" + path_}, display, true);
    if (!wait_until([&] { return read_all(display).find('\n') != std::string::npos; }))
      GTEST_SKIP() << "not run: Xvfb did not start";
    weston_ = spawn({"weston", "--backend=x11-backend.so", "--use-pixman", "--socket=wl-padix", "--idle-time=0"},
                    {"XDG_RUNTIME_DIR=" + run_, "PATH=" + path_, "DISPLAY=:" + read_all(display).substr(0, read_all(display).find('\n'))},
                    dir_ + "/weston.log");
    if (!wait_until([&] { return fs::exists(run_ + "/wl-padix"); }))
      GTEST_SKIP() << "not run: weston did not start: " << read_all(dir_ + "/weston.log");
  }
  void TearDown() override {
    for (pid_t p : {padix_, nova_, weston_, xvfb_}) {
      if (p <= 0) continue;
      ::kill(p, SIGTERM);
      ::waitpid(p, nullptr, 0);
    }
    PortalKeysTest::TearDown();
  }

  std::string run_, path_;
  pid_t xvfb_ = -1, weston_ = -1, padix_ = -1, nova_ = -1;
};

TEST_F(PortalProgram, TabletPressTypesAndMovesThroughThePortalAndSigtermClosesTheSession) {
  start_portal("allow");
  // The tablet: LINK, CONTROL, LOG; "ready" in LOG once LINK exists.
  const std::string link = dir_ + "/ttyNOVA", control = dir_ + "/nova.ctl", nova_log = dir_ + "/nova.log";
  ASSERT_EQ(::mkfifo(control.c_str(), 0600), 0);
  nova_ = spawn({PADIX_NOVA_SIMULATOR, link, control, nova_log}, {"PATH=" + path_}, dir_ + "/nova.out");
  const int ctl = ::open(control.c_str(), O_WRONLY);
  ASSERT_GE(ctl, 0);
  ASSERT_TRUE(wait_until([&] { return read_all(nova_log).find("ready") != std::string::npos; }));
  fs::create_directories(dir_ + "/config/padix");
  std::ofstream(dir_ + "/config/padix/PADIX.INI", std::ios::binary)
      << "[Padix]\r\nAvisTauleta=No\r\nModel=NOVA\r\nPort=COM1\r\nRetardPort=2\r\nInterval=50\r\n"
      << "[Ports]\r\nCOM1=" << link << "\r\n";
  Template t;
  t.pageCount = 1;
  AreaRecord a;
  a.x0 = 10, a.y0 = 10, a.x1 = 50, a.y1 = 50;
  a.page = 1;
  a.text = "x{|Mouse M 100 200 CE}{|Mouse D 7}";
  t.areas = {a};
  const std::string tpl = dir_ + "/T.pxw";
  ASSERT_FALSE(escriu_plantilla(t, tpl));
  const std::string captions = dir_ + "/captions.txt";
  padix_ = spawn({std::string(PADIX_BIN_DIR) + "/padix", tpl},
                 {"XDG_CONFIG_HOME=" + dir_ + "/config", "HOME=" + dir_, "XDG_RUNTIME_DIR=" + run_,
                  "WAYLAND_DISPLAY=wl-padix", "DBUS_SESSION_BUS_ADDRESS=" + address_, "SDL_AUDIODRIVER=dummy",
                  "PADIX_DUMP_CAPTIONS=" + captions, "PADIX_TRACE_PRESSES=" + dir_ + "/presses.trace", "LANG=C.UTF-8", "PATH=" + path_},
                 dir_ + "/padix.err");
  // In its event loop once its window wrote its captions.
  ASSERT_TRUE(wait_until([&] { return read_all(captions).find("Padix\ttitle") != std::string::npos; }))
      << read_all(dir_ + "/padix.err") << read_all(log_);
  const std::string asked = read_all(log_);
  EXPECT_NE(asked.find(" types=3 "), std::string::npos) << asked;
  EXPECT_NE(asked.find("SelectSources "), std::string::npos) << asked;
  EXPECT_EQ(read_all(dir_ + "/config/padix/portal-token"), "token-1\n");
  EXPECT_EQ(asked.find("close "), std::string::npos) << asked;
  // Keys through the portal, which cannot follow windows, and the portal's pointer: MOUSE works.
  const std::string said = read_all(dir_ + "/padix.err");
  EXPECT_NE(said.find("les tecles no poden seguir les finestres"), std::string::npos) << said;
  EXPECT_EQ(said.find("no pot moure el ratol"), std::string::npos) << said;

  // A press on the tablet runs the area: its key, then the MOUSE move (screen coordinates: the
  // portal knows no windows), the click and the relative move, in order.
  ASSERT_TRUE(wait_until([&] { return read_all(nova_log).find("@X") != std::string::npos; })) << read_all(nova_log);
  const std::size_t from = read_all(log_).size();
  const std::string press = "press 30 30\n", release = "release\n";
  // A press that comes while the program still settles its start is not one yet: pressed again.
  for (int i = 0; i < 5 && read_all(log_).find("keysym", from) == std::string::npos; ++i) {
    ASSERT_EQ(::write(ctl, press.data(), press.size()), static_cast<ssize_t>(press.size()));
    wait_until([&] { return read_all(log_).find("keysym", from) != std::string::npos; }, std::chrono::seconds(3));
    ASSERT_EQ(::write(ctl, release.data(), release.size()), static_cast<ssize_t>(release.size()));
  }
  const std::string expected = "keysym 120 1\nkeysym 120 0\nabsolute 42 100 200\nbutton 272 1\nbutton 272 0\nmotion 7 0\n";
  EXPECT_TRUE(wait_until([&] { return read_all(log_).find("motion ", from) != std::string::npos; }))
      << read_all(log_) << read_all(dir_ + "/padix.err") << "presses: " << read_all(dir_ + "/presses.trace")
      << "tablet: " << read_all(nova_log);
  EXPECT_NE(read_all(log_).find(expected, from), std::string::npos) << read_all(log_).substr(from);
  ::close(ctl);

  ::kill(padix_, SIGTERM);
  siginfo_t info{};
  ASSERT_TRUE(wait_until([&] {
    info = {};
    return ::waitid(P_PID, static_cast<id_t>(padix_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == padix_;
  })) << "still running after SIGTERM";
  EXPECT_EQ(info.si_code, CLD_EXITED) << "ended by the signal itself, not by its own way out";
  EXPECT_TRUE(wait_until([&] { return read_all(log_).find("close /org/freedesktop/portal/desktop/session/") != std::string::npos; }))
      << read_all(log_) << read_all(dir_ + "/padix.err");
}

}  // namespace
}  // namespace padix::platform::wayland
