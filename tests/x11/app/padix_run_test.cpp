// The program itself on Xvfb with openbox: a template named on the command line starts the
// recording xterm, and clicks on the on-screen tablet type the areas' texts into it.
#include <gtest/gtest.h>
#include <locale.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/text.h"
#include "files/template_file.h"
#include "i18n/messages.h"
#include "model/template.h"
#include "x11/support/x11_harness.h"

// Xlib last: its macros clash with the test framework's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace padix {
namespace {

namespace fs = std::filesystem;
using namespace x11test;

// One caption dump of the program: (objectName, kind) -> text.
using Captions = std::map<std::pair<std::string, std::string>, std::string>;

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

// What the caption table makes of a Catalan caption in Spanish.
std::string spanish(const char* catalan) {
  set_language(kLanguageSpanish);
  std::string s = tradueix(catalan);
  set_language(kLanguageCatalan);
  return s;
}

void press_key(KeySym sym) {
  Display* d = session().display();
  const KeyCode code = XKeysymToKeycode(d, sym);
  XTestFakeKeyEvent(d, code, True, 0);
  XTestFakeKeyEvent(d, code, False, 0);
  XSync(d, False);
}

// The start-up message 113 ("No es localitza la tauleta"): no device driver is found.
void dismiss_device_message() {
  const Window box = wait_for_window("Padix");
  ASSERT_NE(box, 0u) << "the device message did not appear";
  Display* d = session().display();
  ASSERT_TRUE(wait_until([&] {
    XSetInputFocus(d, box, RevertToParent, CurrentTime);
    XSync(d, False);
    return focused_window() == box;
  }));
  press_key(XK_Return);
  ASSERT_TRUE(wait_until_gone(box));
}

class PadixProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    session();
    static int n = 0;
    dir_ = temp_dir() + "/run" + std::to_string(++n);
    fs::create_directories(dir_ + "/config/padix");
    fs::create_directories(dir_ + "/runtime");
    chmod((dir_ + "/runtime").c_str(), 0700);
    captions_ = dir_ + "/captions.txt";
    out_ = dir_ + "/typed.bytes";
    trace_ = dir_ + "/presses.trace";
  }
  void TearDown() override {
    if (padix_ > 0) stop(padix_);
    if (!target_title_.empty())
      if (Window w = find_window(target_title_)) {
        XKillClient(session().display(), w);
        XSync(session().display(), False);
      }
  }

  void write_ini(const std::string& utf8) {
    std::ofstream(dir_ + "/config/padix/PADIX.INI", std::ios::binary) << *to_cp1252(utf8);
  }

  // A template whose start program is a recording xterm, with three areas on page 1 and one
  // on page 2.
  std::string write_template() {
    return write_template({{10, 10, 50, 50, 1, "hola "},
                           {60, 10, 110, 50, 1, "món{ENTER}"},
                           {10, 60, 50, 110, 1, "{|Pagina 2}"},
                           {0, 0, 119, 119, 2, "Ñç"}});
  }

  struct Area {
    int x0, y0, x1, y1, page;
    std::string text;
  };
  // A template with the given areas (on pages 1 and 2) whose start program is the recording xterm.
  std::string write_template(const std::vector<Area>& areas) {
    const std::string script = dir_ + "/record.sh";
    std::ofstream(script) << "#!/bin/sh\nstty raw -echo\nexec cat > '" << out_ << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    target_title_ = "PadixTarget" + std::to_string(reinterpret_cast<std::uintptr_t>(this) % 100000);

    Template t;
    t.startProgram = "xterm -u8 -T " + target_title_ + " -geometry 80x24+420+200 -e " + script;
    t.pageCount = 2;
    for (const Area& r : areas) {
      AreaRecord a;
      a.x0 = static_cast<i16>(r.x0), a.y0 = static_cast<i16>(r.y0);
      a.x1 = static_cast<i16>(r.x1), a.y1 = static_cast<i16>(r.y1);
      a.page = static_cast<i16>(r.page);
      a.text = r.text;
      t.areas.push_back(a);
    }
    const std::string path = dir_ + "/T.pxw";
    const auto error = escriu_plantilla(t, path);
    EXPECT_FALSE(error) << *error;
    return path;
  }

  void start(const std::vector<std::string>& args, const std::string& locale = "C.UTF-8") {
    std::vector<std::string> argv{std::string(PADIX_BIN_DIR) + "/padix"};
    argv.insert(argv.end(), args.begin(), args.end());
    padix_ = spawn(argv, {"XDG_CONFIG_HOME=" + dir_ + "/config", "XDG_RUNTIME_DIR=" + dir_ + "/runtime",
                          "PADIX_DUMP_CAPTIONS=" + captions_, "LC_ALL=" + locale, "LANG=" + locale,
                          "SDL_AUDIODRIVER=dummy", "PADIX_TRACE_PRESSES=" + trace_});
  }

  // Starts the program on the template and waits for its on-screen tablet: the window and the
  // tablet's square inside it.
  std::pair<Window, std::string> start_on_tablet(const std::string& tpl, const std::string& locale) {
    start({tpl}, locale);
    dismiss_device_message();
    if (!wait_for_window(target_title_) || !wait_until([&] { return fs::exists(out_); })) return {};
    const Captions c = wait_for_captions([](const Captions& k) {
      auto it = k.find({"Tauvirt", "square"});
      return it != k.end() && it->second.find(" 0 0") == std::string::npos;
    });
    return {wait_for_window(c.at({"Padix", "title"})), c.at({"Tauvirt", "square"})};
  }

  std::string typed_after(std::size_t n) const {
    std::string s;
    wait_until([&] { return (s = read_file(out_)).size() >= n; });
    return s;
  }

  // Lines of the trace: one per poller tick that handed an on-screen press on.
  std::size_t presses_handled() const {
    const std::string t = read_file(trace_);
    return static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n'));
  }

  Captions wait_for_captions(const std::function<bool(const Captions&)>& ready) {
    Captions c;
    wait_until([&] { return ready(c = read_captions(captions_)); });
    return c;
  }

  // Clicks the on-screen tablet at template point (x, y).
  void click_tablet(Window padix, const std::string& square, int x, int y) {
    int sx = 0, sy = 0, sw = 0, sh = 0;
    std::istringstream(square) >> sx >> sy >> sw >> sh;
    const Geometry g = root_geometry(padix);
    click(g.x + sx + (x * sw) / 120, g.y + sy + (y * sh) / 120);
  }

  void numbers_under(const char* locale);

  std::string dir_, captions_, out_, trace_, target_title_;
  pid_t padix_ = -1;
};

TEST_F(PadixProgram, ClicksOnTheOnScreenTabletTypeIntoTheStartProgram) {
  const std::string tpl = write_template();
  start({tpl});
  dismiss_device_message();

  const Window target = wait_for_window(target_title_);
  ASSERT_NE(target, 0u) << "the start program did not open its window";
  ASSERT_TRUE(wait_until([&] { return fs::exists(out_); }));
  const Captions c = wait_for_captions([](const Captions& k) {
    auto it = k.find({"Tauvirt", "square"});
    return it != k.end() && it->second.find(" 0 0") == std::string::npos;
  });
  const std::string title = c.at({"Padix", "title"});
  EXPECT_EQ(title, "Padix - " + upper(tpl));
  const Window padix = wait_for_window(title);
  ASSERT_NE(padix, 0u);
  const std::string square = c.at({"Tauvirt", "square"});

  click_tablet(padix, square, 30, 30);
  EXPECT_EQ(typed_after(5), "hola ");
  click_tablet(padix, square, 80, 30);
  EXPECT_EQ(typed_after(10), "hola món\r") << window_title(focused_window());
  // The page command, then the page-2 area under the same point.
  click_tablet(padix, square, 30, 80);
  // The page command types nothing: the program's trace of handled presses says when it ran.
  EXPECT_TRUE(wait_until([&] { return presses_handled() == 3; }));
  click_tablet(padix, square, 30, 80);
  EXPECT_EQ(typed_after(14), "hola món\rÑç");
  // The run-mode window never took the keyboard from the target.
  EXPECT_EQ(focused_window(), target) << window_title(focused_window());
}

// On a Catalan or Spanish desktop the process's own locale writes "2,5": numbers in area texts
// are still read with a point, and the register writes its results with the desktop's comma.
void PadixProgram::numbers_under(const char* locale) {
  locale_t l = newlocale(LC_NUMERIC_MASK, locale, static_cast<locale_t>(nullptr));
  if (l == static_cast<locale_t>(nullptr))
    GTEST_SKIP() << locale << " is not installed (scripts/install-deps.sh generates it)";
  freelocale(l);
  const std::string tpl = write_template({
      {10, 10, 50, 50, 1, "{|CM }{|M+ 1}{|M+ 2.5}{|RM } {|M+ 1}{|RM }"},
      {60, 10, 110, 50, 1, "{|Tria [2.6#2.6#2.6]}"},
      {10, 60, 50, 110, 1, "{|Pagina 1.6}"},
      {0, 0, 119, 119, 2, "p2"},
  });
  const auto [padix, square] = start_on_tablet(tpl, locale);
  ASSERT_NE(padix, 0u) << "the program did not reach its on-screen tablet";
  click_tablet(padix, square, 30, 30);
  EXPECT_EQ(typed_after(7), "3,5 4,5");
  click_tablet(padix, square, 80, 30);
  EXPECT_EQ(typed_after(8), "3,5 4,53");
  // 1.6 rounds to page 2, whose one area covers the same point.
  click_tablet(padix, square, 30, 80);
  ASSERT_TRUE(wait_until([&] { return presses_handled() == 3; }));
  click_tablet(padix, square, 30, 80);
  EXPECT_EQ(typed_after(10), "3,5 4,53p2");
}

TEST_F(PadixProgram, NumbersInAreaTextsOnACatalanDesktop) { numbers_under("ca_ES.UTF-8"); }
TEST_F(PadixProgram, NumbersInAreaTextsOnASpanishDesktop) { numbers_under("es_ES.UTF-8"); }

TEST_F(PadixProgram, SpanishConfigurationShowsSpanishCaptions) {
  write_ini("[Padix]\r\nIDIOMA=Español\r\nModel=ZETA\r\n");
  start({});
  dismiss_device_message();
  const Captions c = wait_for_captions([](const Captions& k) { return k.count({"Padix", "title"}) > 0; });
  EXPECT_EQ(c.at({"mnFitxers_menu", "action"}), "&Archivos");
  EXPECT_EQ(c.at({"mn_so", "action"}), "Activar &sonido");
  EXPECT_EQ(c.at({"mn_quant", "action"}), "&Acerca de Padix...");
  EXPECT_EQ(c.at({"MenuPagina_menu", "action"}), "&Pagina");
  EXPECT_EQ(c.at({"mn_sortir", "action"}), spanish("&Sortir"));
  EXPECT_EQ(c.at({"EstatTauleta", "label"}), "No se localitza la tauleta");
  EXPECT_EQ(c.at({"BotoFinalitzar", "button"}), spanish("Finalitzar Aplicació"));
}

}  // namespace
}  // namespace padix
