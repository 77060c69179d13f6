// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "wayland/support/sway_session.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/exec_program.h"

namespace padix::waylandtest {

namespace fs = std::filesystem;

namespace {

// The session user must own what it is handed; when it cannot, sway's own error would not
// say why.
void chown_or_say(const fs::path& path, uid_t uid, gid_t gid) {
  if (::chown(path.c_str(), uid, gid) != 0) std::perror(("chown " + path.string()).c_str());
}

constexpr const char* kTestUser = "padix-wltest";

bool on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream ss(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(ss, dir, ':');)
    if (::access((dir + "/" + name).c_str(), X_OK) == 0) return true;
  return false;
}

// The ordinary user sway runs as when the tests run as root; made once, kept for later runs.
const passwd* test_user() {
  if (const passwd* p = ::getpwnam(kTestUser)) return p;
  const std::string cmd = std::string("useradd --system --no-create-home --shell /usr/sbin/nologin ") + kTestUser +
                          " >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return nullptr;
  return ::getpwnam(kTestUser);
}

void sleep_a_little() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

std::string run_capture(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  int pipefd[2];
  if (::pipe(pipefd) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Output that does not reach the pipe would be read as an empty answer.
    if (::dup2(pipefd[1], 1) < 0) _exit(127);
    ::close(pipefd[0]);
    ::close(pipefd[1]);
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) ::dup2(devnull, 2);
    testsupport::exec_program(argv, env);
  }
  ::close(pipefd[1]);
  std::string out;
  std::array<char, 4096> buf;
  for (ssize_t n; (n = ::read(pipefd[0], buf.data(), buf.size())) > 0;) out.append(buf.data(), static_cast<std::size_t>(n));
  ::close(pipefd[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : std::string();
}

}  // namespace

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool wait_for_file(const std::string& path, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!fs::exists(path) && std::chrono::steady_clock::now() < end) sleep_a_little();
  return fs::exists(path);
}

std::string wait_for_bytes(const std::string& path, std::size_t n, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  std::string got = read_file(path);
  while (got.size() < n && std::chrono::steady_clock::now() < end) {
    sleep_a_little();
    got = read_file(path);
  }
  return got;
}

SwaySession::SwaySession() {
  for (const char* prog : {"sway", "swaymsg", "foot", "Xwayland"})
    if (!on_path(prog)) {
      skipped_ = std::string(prog) + " is not installed";
      return;
    }
  uid_t uid = ::geteuid();
  gid_t gid = ::getegid();
  if (uid == 0) {
    const passwd* p = test_user();
    if (!p) {
      skipped_ = std::string("cannot create the test user ") + kTestUser + " that sway runs as";
      return;
    }
    uid = p->pw_uid;
    gid = p->pw_gid;
  }
  uid_ = uid;
  gid_ = gid;
  char tmpl[] = "/tmp/padix-sway-XXXXXX";
  if (!::mkdtemp(tmpl)) {
    skipped_ = "cannot make a runtime folder";
    return;
  }
  dir_ = tmpl;
  if (::chown(dir_.c_str(), uid, gid) != 0) {
    skipped_ = "cannot give the runtime folder to the test user";
    return;
  }
  ::chmod(dir_.c_str(), 0700);
  const std::string config = dir_ + "/config";
  std::ofstream(config) << "output HEADLESS-1 resolution 1280x800 position 0 0\n"
                        << "xwayland enable\n"
                        << "focus_follows_mouse no\n"
                        << "exec sh -c 'echo \"$DISPLAY\" > \"$XDG_RUNTIME_DIR/display.tmp\" && "
                           "mv \"$XDG_RUNTIME_DIR/display.tmp\" \"$XDG_RUNTIME_DIR/display\"'\n";
  chown_or_say(config, uid, gid);

  const pid_t parent = ::getpid();
  sway_ = ::fork();
  if (sway_ == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) _exit(127);
    ::setpgid(0, 0);
    const int log = ::open((dir_ + "/sway.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
      ::dup2(log, 1);
      ::dup2(log, 2);
    }
    if (::geteuid() == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) _exit(126);
    }
    // Once the uid changed, the kernel forgets the death signal.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::clearenv();
    ::setenv("PATH", "/usr/local/bin:/usr/bin:/bin", 1);
    ::setenv("HOME", dir_.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    ::setenv("WLR_BACKENDS", "headless", 1);
    ::setenv("WLR_RENDERER", "pixman", 1);
    ::setenv("WLR_LIBINPUT_NO_DEVICES", "1", 1);
    ::execlp("sway", "sway", "-c", config.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const auto end = std::chrono::steady_clock::now() + kTimeout;
  while (std::chrono::steady_clock::now() < end) {
    int status;
    if (::waitpid(sway_, &status, WNOHANG) == sway_) {
      sway_ = -1;
      skipped_ = "sway ended at start: " + read_file(dir_ + "/sway.log");
      return;
    }
    for (const auto& e : fs::directory_iterator(dir_)) {
      const std::string name = e.path().filename().string();
      if (name.rfind("wayland-", 0) == 0 && name.find('.') == std::string::npos) socket_ = e.path().string();
      if (name.rfind("sway-ipc.", 0) == 0) ipc_ = e.path().string();
    }
    if (!socket_.empty() && !ipc_.empty() && fs::exists(dir_ + "/display")) break;
    sleep_a_little();
  }
  x_display_ = read_file(dir_ + "/display");
  while (!x_display_.empty() && (x_display_.back() == '\n' || x_display_.back() == ' ')) x_display_.pop_back();
  if (socket_.empty() || ipc_.empty()) skipped_ = "sway did not open its socket: " + read_file(dir_ + "/sway.log");
}

SwaySession::~SwaySession() {
  for (pid_t c : children_) ::kill(c, SIGTERM);
  for (pid_t c : children_) ::waitpid(c, nullptr, 0);
  if (sway_ > 0) {
    ::kill(-sway_, SIGTERM);
    ::kill(sway_, SIGTERM);
    ::waitpid(sway_, nullptr, 0);
  }
  if (!dir_.empty()) {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
}

std::vector<std::string> SwaySession::environment(const std::vector<std::string>& extra) const {
  std::vector<std::string> env = {"PATH=/usr/local/bin:/usr/bin:/bin", "XDG_RUNTIME_DIR=" + dir_,
                                  "WAYLAND_DISPLAY=" + socket_, "SWAYSOCK=" + ipc_, "HOME=" + dir_,
                                  "LANG=C.UTF-8", "LC_ALL=C.UTF-8"};
  if (!x_display_.empty()) env.push_back("DISPLAY=" + x_display_);
  for (const auto& e : extra) env.push_back(e);
  return env;
}

std::string SwaySession::swaymsg(const std::vector<std::string>& args) const {
  std::vector<std::string> argv = {"swaymsg", "-s", ipc_};
  argv.insert(argv.end(), args.begin(), args.end());
  return run_capture(argv, environment({}));
}

void SwaySession::give_to_session_user(const std::string& path) const {
  std::error_code ec;
  chown_or_say(path, uid_, gid_);
  if (fs::is_directory(path, ec))
    for (const auto& e : fs::recursive_directory_iterator(path, ec)) chown_or_say(e.path(), uid_, gid_);
}

pid_t SwaySession::spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         bool as_session_user) const {
  const std::vector<std::string> full = environment(env);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (as_session_user && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(gid_) != 0 || ::setuid(uid_) != 0))
      _exit(126);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int devnull = ::open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      ::dup2(devnull, 0);
      ::dup2(devnull, 1);
      ::dup2(devnull, 2);
    }
    testsupport::exec_program(argv, full);
  }
  if (pid > 0) children_.push_back(pid);
  return pid;
}

void SwaySession::stop(pid_t pid) const {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
  std::erase(children_, pid);
}

bool SwaySession::wait_for_app_gone(const std::string& app_id, std::chrono::milliseconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  const std::string needle = "\"app_id\": \"" + app_id + "\"";
  while (std::chrono::steady_clock::now() < end) {
    if (tree().find(needle) == std::string::npos) return true;
    sleep_a_little();
  }
  return false;
}

std::string SwaySession::focused_app_id() const {
  // The focused node's app_id, found in the tree's text without a JSON reader: sway writes
  // "focused": true right before the node's other fields end, so take the app_id of the node
  // whose "focused" is true.
  const std::string t = tree();
  const std::string mark = "\"focused\": true";
  std::size_t at = t.find(mark);
  while (at != std::string::npos) {
    const std::size_t open = t.rfind("\"id\":", at);
    std::size_t app = t.find("\"app_id\":", open);
    const std::size_t next_node = t.find("\"id\":", at);
    if (app != std::string::npos && (next_node == std::string::npos || app < next_node)) {
      const std::size_t q1 = t.find('"', app + 9);
      if (t.compare(app + 9, 5, " null") == 0) return "";
      const std::size_t q2 = t.find('"', q1 + 1);
      return t.substr(q1 + 1, q2 - q1 - 1);
    }
    at = t.find(mark, at + 1);
  }
  return "";
}

namespace {

const nlohmann::json* find_node(const nlohmann::json& n, const std::string& app_id, const std::string& title) {
  if (n.value("app_id", nlohmann::json()).is_string() && n["app_id"] == app_id &&
      (title.empty() || (n["name"].is_string() && n["name"] == title)))
    return &n;
  for (const char* kids : {"nodes", "floating_nodes"})
    if (n.contains(kids))
      for (const auto& k : n[kids])
        if (const nlohmann::json* f = find_node(k, app_id, title)) return f;
  return nullptr;
}

}  // namespace

SwaySession::Place SwaySession::window(const std::string& app_id, const std::string& title) const {
  Place p;
  const nlohmann::json t = nlohmann::json::parse(tree(), nullptr, false);
  if (t.is_discarded()) return p;
  const nlohmann::json* n = find_node(t, app_id, title);
  if (!n) return p;
  p.found = true;
  p.x = (*n)["rect"]["x"].get<int>() + (*n)["window_rect"]["x"].get<int>();
  p.y = (*n)["rect"]["y"].get<int>() + (*n)["window_rect"]["y"].get<int>();
  p.width = (*n)["window_rect"]["width"].get<int>();
  p.height = (*n)["window_rect"]["height"].get<int>();
  p.focused = (*n)["focused"].get<bool>();
  return p;
}

bool SwaySession::wait_for_app(const std::string& app_id, std::chrono::milliseconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  const std::string needle = "\"app_id\": \"" + app_id + "\"";
  while (std::chrono::steady_clock::now() < end) {
    if (tree().find(needle) != std::string::npos) return true;
    sleep_a_little();
  }
  return false;
}

SwaySession& shared_sway() {
  static SwaySession s;
  return s;
}

pid_t recording_foot(const SwaySession& s, const std::string& app_id, const std::string& out) {
  const std::string script = s.runtime_dir() + "/record-" + app_id + ".sh";
  std::ofstream(script) << "#!/bin/sh\nstty raw -echo\nexec cat > '" << out << "'\n";
  fs::permissions(script, fs::perms::owner_all);
  return s.spawn({"foot", "--app-id", app_id, "--title", app_id, script});
}

}  // namespace padix::waylandtest
