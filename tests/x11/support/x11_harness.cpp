// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "x11/support/x11_harness.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

#ifndef PADIX_BUTTON_RECORDER
#error "PADIX_BUTTON_RECORDER must name the helper program"
#endif

extern char** environ;

namespace padix::x11test {
namespace {

Display* g_dpy = nullptr;
XErrorHandler g_previous_handler = nullptr;

// Windows of other programs come and go under the tests' feet: errors on the harness's own
// connection are expected and ignored.
int harness_error_handler(Display* d, XErrorEvent* e) {
  if (d == g_dpy) return 0;
  return g_previous_handler ? g_previous_handler(d, e) : 0;
}

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("x11 harness: " + what); }

Atom atom(const char* name) { return XInternAtom(g_dpy, name, False); }

std::unique_ptr<XSession> g_session;

}  // namespace

bool wait_until(const std::function<bool()>& cond, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (cond()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(5ms);
  }
}

const std::string& temp_dir() {
  // Never destroyed: the session, made before it, removes the folder at exit and must still
  // read its name (a freed name would be some relative path under the test's folder).
  static const std::string& dir = *new std::string([] {
    std::string pattern = (std::filesystem::temp_directory_path() / "padix-x11-XXXXXX").string();
    if (!mkdtemp(pattern.data())) fail("cannot create a temporary folder");
    return pattern;
  }());
  return dir;
}

void trust_folder(const std::string& padix_folder, const std::string& folder) {
  std::filesystem::create_directories(padix_folder);
  std::ofstream(padix_folder + "/confianca.txt") << "carpeta " << folder << "\n";
}

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  return spawn_in({}, argv, env);
}

int wait_exit(pid_t pid, std::chrono::milliseconds timeout) {
  int status = -1;
  if (pid <= 0) return -1;
  if (!wait_until([&] { return waitpid(pid, &status, WNOHANG) == pid; }, timeout)) return -1;
  return status;
}

pid_t spawn_in(const std::string& cwd, const std::vector<std::string>& argv,
               const std::vector<std::string>& env) {
  std::vector<std::string> envs;
  for (char** e = environ; *e; ++e) envs.emplace_back(*e);
  for (const auto& extra : env) {
    const auto name = extra.substr(0, extra.find('=') + 1);
    std::erase_if(envs, [&](const std::string& s) { return s.starts_with(name); });
    envs.push_back(extra);
  }
  std::vector<char*> cargv, cenv;
  for (const auto& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
  cargv.push_back(nullptr);
  for (const auto& e : envs) cenv.push_back(const_cast<char*>(e.c_str()));
  cenv.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) fail("fork failed");
  if (pid == 0) {
    // The child dies with the test program, so a crash leaves no server or terminal behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    setpgid(0, 0);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    execvpe(cargv[0], cargv.data(), cenv.data());
    _exit(127);
  }
  return pid;
}

bool running(pid_t pid) {
  if (pid <= 0) return false;
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == 0;
}

void stop(pid_t pid) {
  if (pid <= 0) return;
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) != 0) return;
  kill(pid, SIGTERM);
  const bool ended = wait_until([&] { return waitpid(pid, &status, WNOHANG) != 0; }, 5s);
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string recording_xterm(const std::string& dir, const std::string& out, const std::string& title) {
  const std::string script = dir + "/record.sh";
  std::ofstream(script) << "#!/bin/sh\nstty raw -echo\nexec cat > '" << out << "'\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return "xterm -u8 -T " + title + " -geometry 80x24+420+200 -e " + script;
}

// ---- X session ----

XSession::XSession(bool with_window_manager) {
  int fds[2];
  if (pipe(fds) != 0) fail("pipe failed");
  const pid_t parent = getpid();
  server_pid_ = fork();
  if (server_pid_ < 0) fail("fork failed");
  if (server_pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    close(fds[0]);
    setpgid(0, 0);
    const int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) {
      dup2(devnull, 1);
      dup2(devnull, 2);
    }
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) fail("Xvfb did not start");
  name_ = ":" + number;
  setenv("DISPLAY", name_.c_str(), 1);
  if (!wait_until([&] { return (dpy_ = XOpenDisplay(name_.c_str())) != nullptr; }))
    fail("cannot connect to " + name_);
  g_dpy = dpy_;
  g_previous_handler = XSetErrorHandler(harness_error_handler);
  int ev = 0, err = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(dpy_, &ev, &err, &major, &minor)) fail("the server lacks XTest");
  if (with_window_manager) set_window_manager(true);
}

XSession::~XSession() {
  if (wm_pid_ > 0) stop(wm_pid_);
  if (dpy_) XCloseDisplay(dpy_);
  g_dpy = nullptr;
  stop(server_pid_);
  std::error_code ec;
  std::filesystem::remove_all(temp_dir(), ec);
}

namespace {

// The window manager is alive when the window named by the root's _NET_SUPPORTING_WM_CHECK
// exists and names itself: openbox leaves the root property behind when it exits.
bool wm_alive(Display* d) {
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  auto read_window = [&](Window w, Window* out) {
    Atom type = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    const int rc = XGetWindowProperty(d, w, check, 0, 1, False, XA_WINDOW, &type, &format, &n,
                                      &after, &data);
    const bool ok = rc == Success && type == XA_WINDOW && format == 32 && n == 1;
    if (ok) *out = static_cast<Window>(reinterpret_cast<unsigned long*>(data)[0]);
    if (data) XFree(data);
    return ok;
  };
  Window w = 0, self = 0;
  if (!read_window(DefaultRootWindow(d), &w)) return false;
  return read_window(w, &self) && self == w;
}

}  // namespace

void XSession::set_window_manager(bool on) {
  if (on == (wm_pid_ > 0)) return;
  if (on) {
    wm_pid_ = spawn({"openbox", "--sm-disable"});
    if (!wait_until([&] {
          XSync(dpy_, False);
          return wm_alive(dpy_);
        }))
      fail("openbox did not start");
    // openbox names its check window before it handles map requests, and a window mapped in
    // between is never managed. It is ready once it has mapped a probe window; a probe that
    // stays unmapped is replaced by a new one.
    Display* pd = XOpenDisplay(name_.c_str());
    if (!pd) fail("cannot connect to " + name_);
    // On a loaded machine openbox may need longer than one probe's wait to map it: each new
    // probe waits twice as long as the last, up to 5 s.
    std::chrono::milliseconds probe_wait = 300ms;
    const bool managed = wait_until(
        [&] {
          const Window probe =
              XCreateSimpleWindow(pd, DefaultRootWindow(pd), 0, 0, 10, 10, 0, 0, 0);
          XStoreName(pd, probe, "padix-x11-probe");
          XMapWindow(pd, probe);
          const bool mapped = wait_until(
              [&] {
                XSync(pd, False);
                XWindowAttributes a{};
                return XGetWindowAttributes(pd, probe, &a) && a.map_state == IsViewable;
              },
              probe_wait);
          probe_wait = std::min<std::chrono::milliseconds>(probe_wait * 2, 5s);
          XDestroyWindow(pd, probe);
          XSync(pd, False);
          return mapped;
        },
        60s);
    XCloseDisplay(pd);
    if (!managed) fail("openbox does not map windows");
  } else {
    stop(wm_pid_);
    wm_pid_ = -1;
    XSync(dpy_, False);
    // Its frames are gone once every client is a child of the root again.
    wait_until([&] {
      XSync(dpy_, False);
      return !wm_alive(dpy_);
    });
  }
}

XSession& session() {
  if (!g_session) g_session.reset(new XSession(true));
  return *g_session;
}

XSession& session(bool with_window_manager) {
  if (!g_session) {
    g_session.reset(new XSession(with_window_manager));
  } else {
    g_session->set_window_manager(with_window_manager);
  }
  return *g_session;
}

// ---- windows ----

std::string window_title(Window w) {
  Display* d = session().display();
  Atom type = None;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(d, w, atom("_NET_WM_NAME"), 0, 1024, False, atom("UTF8_STRING"), &type,
                         &format, &n, &after, &data) == Success &&
      data && format == 8) {
    title.assign(reinterpret_cast<char*>(data), n);
  }
  if (data) XFree(data);
  if (!title.empty()) return title;
  XTextProperty prop{};
  if (XGetWMName(d, w, &prop) && prop.value) {
    char** list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(d, &prop, &list, &count) >= Success && count > 0 && list)
      title = list[0];
    if (list) XFreeStringList(list);
    XFree(prop.value);
  }
  return title;
}

bool is_viewable(Window w) {
  XWindowAttributes a{};
  return XGetWindowAttributes(session().display(), w, &a) && a.map_state == IsViewable;
}

namespace {

Window search(Display* d, Window w, const std::string& title) {
  if (window_title(w) == title && is_viewable(w)) return w;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
  Window found = 0;
  for (unsigned int i = n; i-- > 0 && !found;) found = search(d, children[i], title);
  if (children) XFree(children);
  return found;
}

}  // namespace

bool popup_shown() {
  Display* d = session().display();
  XSync(d, False);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return false;
  bool shown = false;
  for (unsigned int i = 0; i < n && !shown; ++i) {
    XWindowAttributes a{};
    shown = XGetWindowAttributes(d, children[i], &a) && a.override_redirect && a.map_state == IsViewable;
  }
  if (children) XFree(children);
  return shown;
}

Window find_window(const std::string& title) {
  Display* d = session().display();
  XSync(d, False);
  return search(d, DefaultRootWindow(d), title);
}

Window wait_for_window(const std::string& title, std::chrono::milliseconds timeout) {
  Window w = 0;
  wait_until([&] { return (w = find_window(title)) != 0; }, timeout);
  return w;
}

bool wait_until_gone(Window w, std::chrono::milliseconds timeout) {
  return wait_until(
      [&] {
        XWindowAttributes a{};
        XSync(session().display(), False);
        return !XGetWindowAttributes(session().display(), w, &a);
      },
      timeout);
}

Geometry root_geometry(Window w) {
  Display* d = session().display();
  XWindowAttributes a{};
  Geometry g;
  if (!XGetWindowAttributes(d, w, &a)) return g;
  Window child = 0;
  XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &g.x, &g.y, &child);
  g.width = a.width;
  g.height = a.height;
  return g;
}

Window focused_window() {
  Display* d = session().display();
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(d, &focus, &revert);
  // Walk up until a window with a title: the client window that holds the focused widget.
  for (Window w = focus; w && w != DefaultRootWindow(d) && w != PointerRoot;) {
    if (!window_title(w).empty()) return w;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n)) break;
    if (children) XFree(children);
    w = parent;
  }
  return focus;
}

// ---- pointer and keyboard ----

void move_pointer(int x, int y) {
  Display* d = session().display();
  XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
  XSync(d, False);
}

void click(int x, int y, int button) {
  Display* d = session().display();
  XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
  XTestFakeButtonEvent(d, static_cast<unsigned>(button), True, CurrentTime);
  XTestFakeButtonEvent(d, static_cast<unsigned>(button), False, CurrentTime);
  XSync(d, False);
}

PointerPos pointer_position() {
  Display* d = session().display();
  Window root = 0, child = 0;
  int wx = 0, wy = 0;
  unsigned int mask = 0;
  PointerPos p;
  XQueryPointer(d, DefaultRootWindow(d), &root, &child, &p.x, &p.y, &wx, &wy, &mask);
  return p;
}

std::vector<int> keys_down() {
  Display* d = session().display();
  char map[32] = {};
  XQueryKeymap(d, map);
  std::vector<int> down;
  for (int i = 0; i < 256; ++i)
    if (static_cast<unsigned char>(map[i / 8]) & (1u << (i % 8))) down.push_back(i);
  return down;
}

std::vector<std::string> keys_down_names() {
  std::vector<std::string> names;
  for (int kc : keys_down()) {
    const KeySym sym = XkbKeycodeToKeysym(session().display(), static_cast<KeyCode>(kc), 0, 0);
    const char* s = sym ? XKeysymToString(sym) : nullptr;
    names.push_back(s ? s : std::to_string(kc));
  }
  return names;
}

// ---- recording terminal ----

RecordingTerminal::RecordingTerminal(std::string title, int x, int y) : title_(std::move(title)) {
  session();
  static int count = 0;
  file_ = temp_dir() + "/term" + std::to_string(++count) + ".bytes";
  std::filesystem::remove(file_);
  // The redirection creates the file only after stty has put the terminal in raw mode, so the
  // file's existence says the terminal is ready for keys.
  const std::string script = "stty raw -echo; exec cat > '" + file_ + "'";
  const std::string geometry = "80x24+" + std::to_string(x) + "+" + std::to_string(y);
  pid_ = spawn({"xterm", "-u8", "-T", title_, "-n", title_, "-geometry", geometry, "-xrm",
                "XTerm*metaSendsEscape: true", "-xrm", "XTerm*allowTitleOps: false", "-e", "sh",
                "-c", script},
               {"LC_ALL=C.UTF-8", "LANG=C.UTF-8"});
  window_ = wait_for_window(title_);
  if (!window_) fail("xterm \"" + title_ + "\" did not map its window");
  if (!wait_until([&] { return std::filesystem::exists(file_); }))
    fail("xterm \"" + title_ + "\" did not start its recorder");
}

RecordingTerminal::~RecordingTerminal() { close(); }

std::string RecordingTerminal::contents() const { return read_file(file_); }

std::string RecordingTerminal::wait_for_size(std::size_t n, std::chrono::milliseconds timeout) const {
  std::string s;
  wait_until([&] { return (s = contents()).size() >= n; }, timeout);
  return s;
}

std::string RecordingTerminal::wait_for_quiet(std::chrono::milliseconds quiet) const {
  std::string last = contents();
  auto since = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - since < quiet) {
    std::this_thread::sleep_for(10ms);
    std::string now = contents();
    if (now != last) {
      last = std::move(now);
      since = std::chrono::steady_clock::now();
    }
  }
  return last;
}

void RecordingTerminal::close() {
  if (pid_ <= 0) return;
  stop(pid_);
  pid_ = -1;
  if (window_) wait_until_gone(window_);
}

// ---- button recorder ----

ButtonRecorder::ButtonRecorder(std::string title, int x, int y, int width, int height)
    : title_(std::move(title)) {
  session();
  static int count = 0;
  file_ = temp_dir() + "/buttons" + std::to_string(++count) + ".txt";
  std::filesystem::remove(file_);
  pid_ = spawn({PADIX_BUTTON_RECORDER, title_, std::to_string(x), std::to_string(y),
                std::to_string(width), std::to_string(height), file_});
  window_ = wait_for_window(title_);
  if (!window_) fail("button recorder \"" + title_ + "\" did not map its window");
  // The helper creates its file once it listens for buttons.
  if (!wait_until([&] { return std::filesystem::exists(file_); }))
    fail("button recorder \"" + title_ + "\" did not start");
}

ButtonRecorder::~ButtonRecorder() { close(); }

std::vector<std::string> ButtonRecorder::events() const {
  std::vector<std::string> lines;
  std::istringstream in(read_file(file_));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> ButtonRecorder::wait_for_events(std::size_t n,
                                                         std::chrono::milliseconds timeout) const {
  std::vector<std::string> e;
  wait_until([&] { return (e = events()).size() >= n; }, timeout);
  return e;
}

void ButtonRecorder::close() {
  if (pid_ <= 0) return;
  stop(pid_);
  pid_ = -1;
  if (window_) wait_until_gone(window_);
}

}  // namespace padix::x11test
