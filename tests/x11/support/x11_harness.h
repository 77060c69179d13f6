// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Test harness for programs that need a real X server.
//
// Every x11 test program gets its own Xvfb (1280x800x24, a free display picked with -displayfd,
// no TCP) and, unless a test turns it off, openbox. The server starts on the first call to
// session() and is stopped when the program exits; DISPLAY is set for the test process and
// every program it starts. Children are started with a parent-death signal, so a crashed test
// leaves no server behind.
//
// Typical use:
//
//   TEST(Keys, ArriveInXterm) {
//     auto& x = padix::x11test::session();           // Xvfb + openbox
//     padix::x11test::RecordingTerminal term("Target A");
//     ... type into term.window() ...
//     EXPECT_EQ(term.wait_for_size(3), "abc");
//   }
//
// Waits poll with a short sleep up to a generous timeout; they never replace a condition by a
// fixed delay.
#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace padix::x11test {

using namespace std::chrono_literals;
inline constexpr std::chrono::milliseconds kTimeout = 15s;

// Polls cond every few milliseconds until it holds or the timeout passes.
bool wait_until(const std::function<bool()>& cond, std::chrono::milliseconds timeout = kTimeout);

class XSession {
 public:
  // The harness's own connection (for queries and XTest); other code opens its own.
  Display* display() const { return dpy_; }
  const std::string& display_name() const { return name_; }
  bool window_manager_running() const { return wm_pid_ > 0; }
  // Starts or stops openbox and waits until it has taken over (or released) the screen.
  void set_window_manager(bool on);

  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

 private:
  friend XSession& session();
  friend XSession& session(bool with_window_manager);
  explicit XSession(bool with_window_manager);
  pid_t server_pid_ = -1;
  pid_t wm_pid_ = -1;
  Display* dpy_ = nullptr;
  std::string name_;
};

// The test program's X session; the first call starts it (with openbox).
XSession& session();
// The same, with the window manager switched on or off as asked.
XSession& session(bool with_window_manager);

// A folder for this test program's files, removed at exit.
const std::string& temp_dir();

// Starts a program (argv[0] looked up in PATH) with extra "NAME=value" environment entries.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
// The same, started in the folder `cwd`.
pid_t spawn_in(const std::string& cwd, const std::vector<std::string>& argv,
               const std::vector<std::string>& env = {});
// Waits for a child to end and reaps it: its wait status, or -1 when it still runs after the
// timeout.
int wait_exit(pid_t pid, std::chrono::milliseconds timeout = kTimeout);
// SIGTERM, then SIGKILL after a while; reaps the child.
void stop(pid_t pid);
bool running(pid_t pid);

// Windows. Titles are UTF-8 (_NET_WM_NAME, else WM_NAME).
std::string window_title(Window w);
bool is_viewable(Window w);
// The first viewable window with exactly this title anywhere in the tree; 0 when none.
Window find_window(const std::string& title);
Window wait_for_window(const std::string& title, std::chrono::milliseconds timeout = kTimeout);
bool wait_until_gone(Window w, std::chrono::milliseconds timeout = kTimeout);
// True while a viewable override-redirect window stands on the screen: an open menu, a
// completion list, a tooltip.
bool popup_shown();
// Client area of a window in root coordinates.
struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};
Geometry root_geometry(Window w);
// The window that has the input focus, walked up to its top-level client when it can be found.
Window focused_window();

// Pointer and keyboard of the server, through XTest.
void move_pointer(int x, int y);
void click(int x, int y, int button = 1);
struct PointerPos {
  int x = 0, y = 0;
};
PointerPos pointer_position();
// Keycodes that are down right now (XQueryKeymap), and the names of their first keysyms.
std::vector<int> keys_down();
std::vector<std::string> keys_down_names();

// xterm in a UTF-8 locale running `stty raw -echo; cat > FILE`: every byte its keyboard sends
// ends up in FILE. The constructor returns once the window is mapped with its title and the
// terminal is in raw mode. Enter arrives as CR, cursor keys in normal cursor mode (ESC [ D).
class RecordingTerminal {
 public:
  explicit RecordingTerminal(std::string title, int x = 40, int y = 40);
  ~RecordingTerminal();
  RecordingTerminal(const RecordingTerminal&) = delete;
  RecordingTerminal& operator=(const RecordingTerminal&) = delete;

  Window window() const { return window_; }
  const std::string& title() const { return title_; }
  const std::string& file() const { return file_; }
  pid_t pid() const { return pid_; }
  std::string contents() const;
  // Waits until the file holds at least n bytes (or the timeout passes) and returns it.
  std::string wait_for_size(std::size_t n, std::chrono::milliseconds timeout = kTimeout) const;
  // Waits until the file stops growing for `quiet` and returns it.
  std::string wait_for_quiet(std::chrono::milliseconds quiet = 300ms) const;
  // Ends the terminal and waits until its window is gone.
  void close();

 private:
  std::string title_, file_;
  pid_t pid_ = -1;
  Window window_ = 0;
};

// A small X client (helper program padix_x11_button_recorder) that maps a window at a known
// place and writes one line per button event to a file:
//   "press B X Y RX RY" / "release B X Y RX RY"  (button, window and root coordinates).
// Under a window manager the frame sits at (x, y); the client area lies inside it.
class ButtonRecorder {
 public:
  ButtonRecorder(std::string title, int x, int y, int width = 300, int height = 200);
  ~ButtonRecorder();
  ButtonRecorder(const ButtonRecorder&) = delete;
  ButtonRecorder& operator=(const ButtonRecorder&) = delete;

  Window window() const { return window_; }
  const std::string& title() const { return title_; }
  std::vector<std::string> events() const;
  // Waits until at least n events are recorded and returns them.
  std::vector<std::string> wait_for_events(std::size_t n,
                                           std::chrono::milliseconds timeout = kTimeout) const;
  void close();

 private:
  std::string title_, file_;
  pid_t pid_ = -1;
  Window window_ = 0;
};

// Marks `folder` trusted in the Padix user folder `padix_folder`, so the templates under it
// start their programs without the question (the tests' templates start the recording
// terminal). Replaces whatever trust that folder held.
void trust_folder(const std::string& padix_folder, const std::string& folder);

// A file's whole contents; empty when it cannot be read.
std::string read_file(const std::string& path);

// The command line of the reference target: an xterm titled `title` in raw mode whose every
// byte lands in `out`, through a script written into `dir`.
std::string recording_xterm(const std::string& dir, const std::string& out, const std::string& title);

}  // namespace padix::x11test
