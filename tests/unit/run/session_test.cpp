// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The session: which desktop session a copy belongs to, and the log of what run mode told.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "run/session_log.h"
#include "run/single_instance.h"

namespace padix::run {
namespace {

namespace fs = std::filesystem;

class Env {
 public:
  Env(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Env() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Session, EachDisplayIsASessionOfItsOwnAndNeverAPath) {
  struct Case {
    const char* wayland;
    const char* x;
    const char* key;
  };
  const Case cases[] = {
      {nullptr, ":0", "x_0"},
      {nullptr, ":1", "x_1"},
      {nullptr, "localhost:10.0", "xlocalhost_10.0"},
      {"wayland-0", ":0", "wl-wayland-0"},  // XWayland's DISPLAY belongs to the Wayland session
      {nullptr, "../../etc/x", "x.._.._etc_x"},
      {"", "", "nodisplay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Env w("WAYLAND_DISPLAY", c.wayland);
    Env x("DISPLAY", c.x);
    EXPECT_EQ(clau_sessio(), c.key);
    EXPECT_EQ(clau_sessio().find('/'), std::string::npos);
  }
}

TEST(Session, TwoDisplaysTakeTwoLocksAndOneDisplayOnlyOne) {
  const fs::path dir = fs::temp_directory_path() / ("padix-session-" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::permissions(dir, fs::perms::owner_all);
  Env runtime("XDG_RUNTIME_DIR", dir.c_str());
  Env wayland("WAYLAND_DISPLAY", nullptr);
  std::optional<BloqueigInstancia> first, second, third;
  {
    Env x("DISPLAY", ":0");
    first.emplace();
    EXPECT_EQ(first->adquireix(), BloqueigInstancia::Resultat::Primera);
    second.emplace();
    EXPECT_EQ(second->adquireix(), BloqueigInstancia::Resultat::JaEnMarxa);
    EXPECT_EQ(socol_instancia(), (dir / "padix-x_0.sock").string());
  }
  {
    Env x("DISPLAY", ":1");
    third.emplace();
    EXPECT_EQ(third->adquireix(), BloqueigInstancia::Resultat::Primera);
  }
  first.reset();
  second.reset();
  third.reset();
  fs::remove_all(dir);
}

TEST(SessionLog, OneLinePerMessageWithTheTime) {
  const fs::path dir = fs::temp_directory_path() / ("padix-log-" + std::to_string(getpid()));
  fs::create_directories(dir);
  RegistreSessio log(dir.string());
  EXPECT_TRUE(log.afegeix("53: no s'ha trobat el programa x"));
  EXPECT_TRUE(log.afegeix("dues\nlínies"));
  std::ifstream in(log.fitxer());
  std::string a, b, rest;
  std::getline(in, a);
  std::getline(in, b);
  EXPECT_FALSE(std::getline(in, rest));
  // "YYYY-MM-DD HH:MM:SS text"
  ASSERT_GT(a.size(), 20u);
  EXPECT_EQ(a[4], '-');
  EXPECT_EQ(a[13], ':');
  EXPECT_EQ(a.substr(20), "53: no s'ha trobat el programa x");
  EXPECT_EQ(b.substr(20), "dues línies");

  // A log grown too large starts again at the next session.
  {
    std::ofstream big(log.fitxer(), std::ios::app);
    big << std::string(RegistreSessio::kMaxBytes + 10, 'x');
  }
  RegistreSessio next(dir.string());
  EXPECT_TRUE(next.afegeix("nova"));
  EXPECT_LT(fs::file_size(next.fitxer()), 100u);
  // No folder: nothing written, nothing broken.
  EXPECT_FALSE(RegistreSessio("").afegeix("x"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace padix::run
