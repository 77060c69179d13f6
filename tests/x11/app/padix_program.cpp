// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The program's headers before Xlib's (its None and Status macros).
#include "common/text.h"
#include "files/template_file.h"
#include "i18n/messages.h"
#include "x11/app/padix_program.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// Xlib last: its macros clash with the test framework's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace padix::x11test {

namespace fs = std::filesystem;

Captions read_captions(const std::string& path) {
  Captions out;
  std::istringstream in(read_file(path));
  std::string line;
  while (std::getline(in, line)) {
    const auto a = line.find('\t');
    const auto b = line.find('\t', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    out[{line.substr(0, a), line.substr(a + 1, b - a - 1)}] = line.substr(b + 1);
  }
  return out;
}

std::string spanish(const char* catalan) {
  set_language(kLanguageSpanish);
  std::string s = tradueix(catalan);
  set_language(kLanguageCatalan);
  return s;
}

void press_key(unsigned long sym, unsigned long modifier) {
  Display* d = session().display();
  const KeyCode mod_code = modifier ? XKeysymToKeycode(d, modifier) : 0;
  if (mod_code) XTestFakeKeyEvent(d, mod_code, True, 0);
  const KeyCode code = XKeysymToKeycode(d, sym);
  const bool shift = XkbKeycodeToKeysym(d, code, 0, 0) != sym && XkbKeycodeToKeysym(d, code, 0, 1) == sym;
  const KeyCode shift_code = XKeysymToKeycode(d, XK_Shift_L);
  if (shift) XTestFakeKeyEvent(d, shift_code, True, 0);
  XTestFakeKeyEvent(d, code, True, 0);
  XTestFakeKeyEvent(d, code, False, 0);
  if (shift) XTestFakeKeyEvent(d, shift_code, False, 0);
  if (mod_code) XTestFakeKeyEvent(d, mod_code, False, 0);
  XSync(d, False);
}

void focus(Window w) {
  Display* d = session().display();
  ASSERT_TRUE(wait_until([&] {
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    return focused_window() == w;
  })) << window_title(w);
}

void type_ascii(const std::string& text) {
  for (char c : text) press_key(static_cast<unsigned char>(c));
}

Window answer_box(unsigned long keysym, bool stays) {
  const Window box = wait_for_window("Padix");
  EXPECT_NE(box, 0u) << "no message box";
  if (!box) return 0;
  Display* d = session().display();
  EXPECT_TRUE(wait_until([&] {
    XSetInputFocus(d, box, RevertToParent, CurrentTime);
    XSync(d, False);
    return focused_window() == box;
  }));
  press_key(keysym);
  if (!stays) {
    EXPECT_TRUE(wait_until_gone(box));
  }
  return box;
}

void close_from_title_bar(Window w) {
  Display* d = session().display();
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XSync(d, False);
}

void PadixProgram::SetUp() {
  session();
  static int n = 0;
  dir_ = temp_dir() + "/run" + std::to_string(++n);
  fs::create_directories(dir_ + "/config/padix");
  fs::create_directories(dir_ + "/runtime");
  chmod((dir_ + "/runtime").c_str(), 0700);
  trust_folder(dir_ + "/config/padix", dir_);
  captions_ = dir_ + "/captions.txt";
  out_ = dir_ + "/typed.bytes";
  trace_ = dir_ + "/presses.trace";
}

void PadixProgram::TearDown() {
  if (padix_ > 0) stop(padix_);
  if (!target_title_.empty())
    if (Window w = find_window(target_title_)) {
      XKillClient(session().display(), w);
      XSync(session().display(), False);
    }
}

void PadixProgram::write_ini(const std::string& utf8) {
  std::ofstream(dir_ + "/config/padix/PADIX.INI", std::ios::binary) << *to_cp1252(utf8);
}

std::string PadixProgram::target_command() {
  target_title_ = "PadixTarget" + std::to_string(reinterpret_cast<std::uintptr_t>(this) % 100000);
  return recording_xterm(dir_, out_, target_title_);
}

AreaRecord PadixProgram::area(int x0, int y0, int x1, int y1, int page, const std::string& text) {
  AreaRecord a;
  a.x0 = static_cast<i16>(x0), a.y0 = static_cast<i16>(y0);
  a.x1 = static_cast<i16>(x1), a.y1 = static_cast<i16>(y1);
  a.page = static_cast<i16>(page);
  a.text = text;
  return a;
}

std::string PadixProgram::write_template(std::vector<AreaRecord> areas, const std::string& name) {
  Template t;
  t.startProgram = target_command();
  if (areas.empty())
    areas = {area(10, 10, 50, 50, 1, "hola "), area(60, 10, 110, 50, 1, "món{ENTER}"),
             area(10, 60, 50, 110, 1, "{|Pagina 2}"), area(0, 0, 119, 119, 2, "Ñç")};
  for (const AreaRecord& a : areas) t.pageCount = std::max(t.pageCount, a.page);
  t.areas = std::move(areas);
  const std::string path = dir_ + "/" + name;
  const auto error = escriu_plantilla(t, path);
  EXPECT_FALSE(error) << *error;
  return path;
}

std::string PadixProgram::write_old_template(const std::vector<AreaRecord>& areas,
                                             const std::string& name) {
  auto i = [](int v) { return (v >= 0 ? " " : "") + std::to_string(v) + " "; };
  auto q = [](const std::string& v) { return "\"" + v + "\""; };
  i16 pages = 1;
  for (const AreaRecord& a : areas) pages = std::max(pages, a.page);
  std::vector<std::string> items = {i(1), i(0), "", i(static_cast<int>(areas.size())),
                                    q(target_command()), i(0), q(""), q(""), q(""), q(""), q(""),
                                    i(pages), i(0)};
  for (const AreaRecord& a : areas)
    for (const std::string& s : {i(a.x0), i(a.y0), i(a.x1), i(a.y1), i(a.page), i(0), q(""),
                                 q(a.text), i(a.repeat)})
      items.push_back(s);
  std::string text;
  for (const std::string& s : items) text += s + "\r\n";
  const std::string path = dir_ + "/" + name;
  std::ofstream(path, std::ios::binary) << *to_cp1252(text);
  return path;
}

void PadixProgram::start(const std::vector<std::string>& args, const std::string& cwd,
                         const std::vector<std::string>& env) {
  std::vector<std::string> argv{std::string(PADIX_BIN_DIR) + "/padix"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> all{"XDG_CONFIG_HOME=" + dir_ + "/config", "XDG_RUNTIME_DIR=" + dir_ + "/runtime",
                               "PADIX_DUMP_CAPTIONS=" + captions_, "LC_ALL=C.UTF-8", "LANG=C.UTF-8",
                               "SDL_AUDIODRIVER=dummy", "PADIX_TRACE_PRESSES=" + trace_};
  all.insert(all.end(), env.begin(), env.end());
  with_template_ = false;
  for (const std::string& a : args)
    if (a.size() > 4 && a[0] != '-') with_template_ = true;
  padix_ = spawn_in(cwd, argv, all);
}

std::pair<Window, std::string> PadixProgram::start_on_tablet(const std::string& tpl,
                                                             const std::string& locale) {
  start({tpl}, {}, {"LC_ALL=" + locale, "LANG=" + locale});
  dismiss_device_message();
  if (!wait_for_window(target_title_) || !wait_until([&] { return fs::exists(out_); })) return {};
  const Captions c = wait_for_tablet();
  return {wait_for_window(c.at({"Padix", "title"})), c.at({"Tauvirt", "square"})};
}

void PadixProgram::dismiss_device_message() {
  if (!with_template_) {
    answer_box(XK_Return);
    return;
  }
  // A template to run starts without a box: the message goes to the session log (and the
  // status line and a notice that takes no focus).
  // "No es localitza" / "No se localiza": the language follows the desktop's.
  EXPECT_TRUE(wait_until([&] { return read_file(session_log()).find(" locali") != std::string::npos; }))
      << read_file(session_log());
}

std::string PadixProgram::session_log() const { return dir_ + "/config/padix/registre-sessio.txt"; }

std::size_t PadixProgram::presses_handled() const {
  const std::string t = read_file(trace_);
  return static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n'));
}

Captions PadixProgram::wait_for_captions(const std::function<bool(const Captions&)>& ready) {
  Captions c;
  wait_until([&] { return ready(c = read_captions(captions_)); });
  return c;
}

Captions PadixProgram::wait_for_tablet() {
  return wait_for_captions([](const Captions& k) {
    auto it = k.find({"Tauvirt", "square"});
    return it != k.end() && it->second.find(" 0 0") == std::string::npos;
  });
}

namespace {

// A point of a widget's square (as the captions give it) in root coordinates: (fx, fy) is the
// point in units of 120 across the square.
PointerPos on_square(Window padix, const std::string& square, int fx, int fy) {
  int sx = 0, sy = 0, sw = 0, sh = 0;
  std::istringstream(square) >> sx >> sy >> sw >> sh;
  const Geometry g = root_geometry(padix);
  return {g.x + sx + (fx * sw) / 120, g.y + sy + (fy * sh) / 120};
}

}  // namespace

void PadixProgram::click_tablet(Window padix, const std::string& square, int x, int y) {
  const PointerPos p = on_square(padix, square, x, y);
  click(p.x, p.y);
}

void PadixProgram::point_tablet(Window padix, const std::string& square, int x, int y) {
  const PointerPos p = on_square(padix, square, x, y);
  move_pointer(p.x, p.y);
}

void PadixProgram::click_square(Window padix, const std::string& square) {
  const PointerPos p = on_square(padix, square, 60, 60);
  click(p.x, p.y);
}

void PadixProgram::hold_square(Window padix, const std::string& square, int ms) {
  const PointerPos p = on_square(padix, square, 60, 60);
  move_pointer(p.x, p.y);
  Display* d = session().display();
  XTestFakeButtonEvent(d, 1, True, CurrentTime);
  XSync(d, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  XTestFakeButtonEvent(d, 1, False, CurrentTime);
  XSync(d, False);
}

void PadixProgram::finish_run_mode(Window padix, const Captions& c) {
  // The button acts once held for 1.5 s.
  hold_square(padix, c.at({"BotoFinalitzar", "square"}), 2000);
  wait_for_captions([](const Captions& k) { return k.count({"Tauvirt", "square"}) == 0; });
}

std::string PadixProgram::typed_after(std::size_t n) const {
  std::string s;
  wait_until([&] { return (s = read_file(out_)).size() >= n; });
  return s;
}

}  // namespace padix::x11test
