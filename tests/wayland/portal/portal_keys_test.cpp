// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The RemoteDesktop portal client against a stand-in portal on a private session bus: the
// questions it asks, the restore token it keeps, the keysyms it sends, a refusal. A logic test
// only: the real portal needs a GNOME or KDE session, which this machine does not have.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/wayland/portal_keys.h"
#include "platform/wayland/portal_pointer.h"
#include "wayland/portal/portal_fixture.h"

namespace padix::platform::wayland {
namespace {

TEST_F(PortalKeysTest, AsksOnceKeepsTheTokenAndSendsKeysyms) {
  start_portal("allow");
  {
    PortalKeys keys(token_, address_);
    EXPECT_TRUE(keys.send_keys({KeyStroke::down(Key::Shift), KeyStroke::character(U'a'), KeyStroke::up(Key::Shift),
                                KeyStroke::character(U'€'), KeyStroke::character(U'ç'), KeyStroke::down(Key::Control),
                                KeyStroke::character(U'C')}));
  }
  // The session's Close reaches the portal after the client is gone.
  for (int i = 0; i < 500 && read_all(log_).find("close ") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const std::string log = read_all(log_);
  EXPECT_NE(log.find("SelectDevices handle_token="), std::string::npos) << log;
  EXPECT_NE(log.find(" persist_mode=2 "), std::string::npos) << log;
  EXPECT_NE(log.find(" types=3 "), std::string::npos) << log;
  EXPECT_EQ(log.find("restore_token"), std::string::npos) << "nothing stored yet: " << log;
  // Shift_L, a, EuroSign, ccedilla, Control_L and c (a capital after Control is the shortcut's
  // key, not Control+Shift); the Control left down is released at the end.
  const std::string keys = "keysym 65505 1\nkeysym 97 1\nkeysym 97 0\nkeysym 65505 0\nkeysym 8364 1\n"
                           "keysym 8364 0\nkeysym 231 1\nkeysym 231 0\nkeysym 65507 1\nkeysym 99 1\n"
                           "keysym 99 0\nkeysym 65507 0\n";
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

// Keyboard and pointer in one question, a monitor source on the same session, and the pointer's
// calls: absolute motion on the monitor that holds the point, relative motion, buttons.
TEST_F(PortalKeysTest, PointerMovesOnTheSessionsMonitorsAndClicks) {
  start_portal("allow");
  auto keys = std::make_unique<PortalKeys>(token_, address_);
  auto pointer = std::make_unique<PortalPointer>(keys->session(), 640, 480);
  // The two monitors side by side, and the middle of them before any move.
  EXPECT_EQ(pointer->screen_size(), (Point{2304, 800}));
  EXPECT_EQ(pointer->position(), (Point{1152, 400}));
  struct Move {
    Point to;
    const char* call;
    Point lands;
  };
  const Move moves[] = {
      {{100, 700}, "absolute 42 100 700", {100, 700}},
      {{1300, 10}, "absolute 43 20 10", {1300, 10}},
      {{0, 0}, "absolute 42 0 0", {0, 0}},
      // Below the smaller monitor and past the right edge: kept on the nearest monitor.
      {{1500, 790}, "absolute 43 220 767", {1500, 767}},
      {{5000, -5}, "absolute 43 1023 0", {2303, 0}},
  };
  new_calls();
  for (const Move& m : moves) {
    pointer->move_to(m.to);
    EXPECT_EQ(new_calls(), std::string(m.call) + "\n") << m.call;
    EXPECT_EQ(pointer->position(), m.lands) << m.call;
  }
  pointer->button(MouseButton::Left, true);
  pointer->button(MouseButton::Left, false);
  pointer->button(MouseButton::Right, true);
  pointer->button(MouseButton::Right, false);
  pointer->move_by({2293, 5}, {-10, 5});
  EXPECT_EQ(new_calls(), "button 272 1\nbutton 272 0\nbutton 273 1\nbutton 273 0\nmotion -10 5\n");
  EXPECT_EQ(pointer->position(), (Point{2293, 5}));

  // The session stays open while the pointer uses it, and is closed with the last user.
  keys.reset();
  pointer->move_to({10, 10});
  EXPECT_EQ(read_all(log_).find("close "), std::string::npos) << read_all(log_);
  pointer.reset();
  for (int i = 0; i < 500 && read_all(log_).find("close ") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_NE(read_all(log_).find("close /org/freedesktop/portal/desktop/session/"), std::string::npos) << read_all(log_);
}

TEST_F(PortalKeysTest, SessionAsksForMonitorsOnTheSameSession) {
  start_portal("allow");
  { PortalKeys keys(token_, address_); }
  const std::string log = read_all(log_);
  const auto devices = log.find("SelectDevices "), sources = log.find("SelectSources "), start = log.find("Start ");
  ASSERT_NE(sources, std::string::npos) << log;
  EXPECT_LT(devices, sources) << log;
  EXPECT_LT(sources, start) << log;
  const std::string line = log.substr(sources, log.find('\n', sources) - sources);
  EXPECT_NE(line.find(" multiple=true types=1 session=/org/freedesktop/portal/desktop/session/"), std::string::npos) << line;
  EXPECT_NE(line.find(" interface=org.freedesktop.portal.ScreenCast"), std::string::npos) << line;
  // Persisting is asked of the remote desktop alone, which covers its monitors.
  EXPECT_EQ(line.find("persist_mode"), std::string::npos) << line;
}

TEST_F(PortalKeysTest, PointerWithoutStreamsOrWithoutGrant) {
  start_portal("nocast");
  {
    PortalKeys keys(token_, address_);
    PortalPointer pointer(keys.session(), 640, 480);
    EXPECT_EQ(pointer.screen_size(), (Point{640, 480}));
    new_calls();
    // No monitor to place it on: the motion from the last place.
    pointer.move_to({330, 200});
    pointer.move_to({300, 250});
    EXPECT_EQ(new_calls(), "motion 10 -40\nmotion -30 50\n");
    EXPECT_EQ(pointer.position(), (Point{300, 250}));
  }
  start_portal("keyboard");
  PortalKeys keys(token_, address_);
  EXPECT_THROW(PortalPointer(keys.session(), 640, 480), std::runtime_error);
  EXPECT_TRUE(keys.send_keys({KeyStroke::character(U'x')}));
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
