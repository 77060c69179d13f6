// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The real program where it cannot type: the start-up message on standard error comes in the
// user's language (PADIX.INI's Idioma, else the desktop's locale), as every later message does.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace padix {
namespace {

namespace fs = std::filesystem;

// Runs the program with this environment; what it wrote on standard error until it ended.
std::string stderr_of(const std::vector<std::string>& env) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<std::string> strings = env;
  std::vector<char*> envp;
  for (std::string& s : strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  const std::string bin = std::string(PADIX_BIN_DIR) + "/padix";
  char* argv[] = {const_cast<char*>(bin.c_str()), nullptr};
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, bin.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  std::string out;
  if (rc != 0) {
    ::close(fds[0]);
    return out;
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, 1000) > 0) {
      char buf[4096];
      const ssize_t n = ::read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<std::size_t>(n));
    }
    if (std::chrono::steady_clock::now() > end) {
      ADD_FAILURE() << "still running: " << out;
      ::kill(pid, SIGKILL);
      break;
    }
  }
  ::close(fds[0]);
  ::waitpid(pid, nullptr, 0);
  return out;
}

TEST(StartupLanguage, NoWaylandDisplayIsSaidInTheUsersLanguage) {
  char tmpl[] = "/tmp/padix-lang-XXXXXX";
  const std::string dir = ::mkdtemp(tmpl);
  fs::create_directories(dir + "/config/padix");
  struct Case {
    const char* idioma;  // written as "Idioma" in PADIX.INI when not empty
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {"ESPAÑOL", "ca_ES.UTF-8", "Padix no puede teclear en este escritorio Wayland"},
      {"CATALA", "es_ES.UTF-8", "Padix no pot teclejar en aquest escriptori Wayland"},
      {"", "es_ES.UTF-8", "Padix no puede teclear en este escritorio Wayland"},
      {"", "C.UTF-8", "Padix no pot teclejar en aquest escriptori Wayland"},
  };
  for (const Case& c : cases) {
    std::ofstream ini(dir + "/config/padix/PADIX.INI", std::ios::binary | std::ios::trunc);
    ini << "[Padix]\r\nEscriptori=Wayland\r\n";
    if (*c.idioma) ini << "Idioma=" << c.idioma << "\r\n";
    ini.close();
    // No compositor at that socket, and no X display for Qt: the program says why and ends.
    const std::string err = stderr_of({"XDG_CONFIG_HOME=" + dir + "/config", "HOME=" + dir,
                                       "XDG_RUNTIME_DIR=" + dir, "WAYLAND_DISPLAY=" + dir + "/none",
                                       std::string("LANG=") + c.lang, "QT_QPA_PLATFORM=xcb",
                                       std::string("PATH=") + (std::getenv("PATH") ? std::getenv("PATH") : "")});
    EXPECT_NE(err.find(std::string("padix: ") + c.expected), std::string::npos)
        << "Idioma=" << c.idioma << " LANG=" << c.lang << ": " << err;
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace padix
