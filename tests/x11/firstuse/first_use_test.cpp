// What a teacher meets on a first use, with the real program on Xvfb and openbox, in a real
// Catalan or Spanish locale: a failure names what failed, a file that is no template says so,
// and Help says when no browser can show the manual.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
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

void press_key(KeySym sym) {
  Display* d = session().display();
  const KeyCode code = XKeysymToKeycode(d, sym);
  XTestFakeKeyEvent(d, code, True, 0);
  XTestFakeKeyEvent(d, code, False, 0);
  XSync(d, False);
}

bool give_focus(Window w) {
  Display* d = session().display();
  return wait_until([&] {
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    return focused_window() == w;
  });
}

std::vector<std::string> lines_of(const std::string& path) {
  std::vector<std::string> out;
  std::istringstream in(read_file(path));
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class FirstUse : public ::testing::Test {
 protected:
  void SetUp() override {
    session();
    static int n = 0;
    dir_ = temp_dir() + "/first" + std::to_string(++n);
    fs::create_directories(dir_ + "/config/padix");
    fs::create_directories(dir_ + "/runtime");
    fs::create_directories(dir_ + "/bin");
    chmod((dir_ + "/runtime").c_str(), 0700);
    messages_ = dir_ + "/messages.txt";
    captions_ = dir_ + "/captions.txt";
  }
  void TearDown() override {
    if (padix_ > 0) stop(padix_);
  }

  void write_ini(const std::string& utf8) {
    std::ofstream(dir_ + "/config/padix/PADIX.INI", std::ios::binary) << *to_cp1252(utf8);
  }

  // The program as a user starts it, from another current folder, with only dir_/bin on PATH
  // (what a test puts there stands in for the desktop's helpers).
  void start(const std::vector<std::string>& args, const std::string& locale) {
    std::vector<std::string> argv{std::string(PADIX_BIN_DIR) + "/padix"};
    argv.insert(argv.end(), args.begin(), args.end());
    const std::string cwd = fs::current_path();
    fs::current_path(dir_);
    padix_ = spawn(argv, {"XDG_CONFIG_HOME=" + dir_ + "/config", "XDG_RUNTIME_DIR=" + dir_ + "/runtime",
                          "PADIX_TRACE_MESSAGES=" + messages_, "PADIX_DUMP_CAPTIONS=" + captions_,
                          "LANG=" + locale, "LC_ALL=" + locale, "PATH=" + dir_ + "/bin",
                          "SDL_AUDIODRIVER=dummy", "EDITOR=", "VISUAL="});
    fs::current_path(cwd);
  }

  // Waits for the box whose text satisfies `wanted`, closing the boxes shown before it with
  // Return, and closes it too. Its text, or empty when it never came.
  std::string wait_for_box(const std::function<bool(const std::string&)>& wanted) {
    std::string found;
    std::size_t seen = 0;
    wait_until(
        [&] {
          const auto lines = lines_of(messages_);
          if (lines.size() == seen) return false;
          // The newest box is the one on screen.
          const std::string text = lines.back().substr(lines.back().find('\t') + 1);
          const Window box = find_window("Padix");
          if (box == 0 || !give_focus(box)) return false;
          press_key(XK_Return);
          wait_until_gone(box);
          seen = lines.size();
          if (!wanted(text)) return false;
          found = text;
          return true;
        },
        std::chrono::seconds(30));
    return found;
  }

  std::string dir_, messages_, captions_;
  pid_t padix_ = -1;
};

auto starts_with(const std::string& head) {
  return [head](const std::string& t) { return t.starts_with(head); };
}

TEST_F(FirstUse, AProgramThatIsNotThereIsNamedInTheFailure) {
  Template t;
  t.startProgram = "padix-no-such-editor";
  const std::string tpl = dir_ + "/EDITOR.pxw";
  ASSERT_FALSE(escriu_plantilla(t, tpl));
  start({tpl}, "ca_ES.UTF-8");
  EXPECT_EQ(wait_for_box(starts_with("53:")), "53: no s'ha trobat el programa padix-no-such-editor");
}

TEST_F(FirstUse, PlainTextSavedAsATemplateSaysWhatIsWrongAndStaysInTheEditor) {
  write_ini("[Padix]\r\nIDIOMA=ESPAÑOL\r\n");
  const std::string tpl = dir_ + "/carta.pxw";
  std::ofstream(tpl) << "Querida abuela:\nTe escribo desde la escuela.\n";
  start({tpl}, "es_ES.UTF-8");
  const std::string text = wait_for_box(starts_with("Formato incorrecto"));
  EXPECT_EQ(text, "Formato incorrecto: «" + upper(tpl) +
                      "» no es una plantilla de Padix: su contenido no tiene el formato de "
                      "plantilla. Padix abre plantillas .pxw y plantillas MS-DOS .pxd.");
  // No empty run: the editor stays, without the on-screen tablet and without the file's name.
  ASSERT_TRUE(wait_until([&] { return read_file(captions_).find("Padix\ttitle\t") != std::string::npos; }));
  const std::string captions = read_file(captions_);
  set_language(kLanguageSpanish);
  const std::string untitled = titol_finestra(kUntitled);
  set_language(kLanguageCatalan);
  EXPECT_NE(captions.find("Padix\ttitle\t" + untitled + "\n"), std::string::npos) << captions;
  EXPECT_EQ(captions.find("Tauvirt\tsquare"), std::string::npos) << captions;
}

// F1 in the editor, once the window has the keyboard.
void press_f1_in(const std::string& title) {
  const Window w = wait_for_window(title);
  ASSERT_NE(w, 0u);
  ASSERT_TRUE(give_focus(w));
  press_key(XK_F1);
}

TEST_F(FirstUse, F1OpensTheManualWithTheDesktopsOpener) {
  const std::string opened = dir_ + "/opened.txt";
  std::ofstream(dir_ + "/bin/xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened << "'\n";
  fs::permissions(dir_ + "/bin/xdg-open", fs::perms::owner_all);
  start({}, "ca_ES.UTF-8");
  wait_for_box(starts_with("No es localitza"));
  press_f1_in(titol_finestra(kUntitled));
  ASSERT_TRUE(wait_until([&] { return !read_file(opened).empty(); }));
  EXPECT_EQ(read_file(opened), "file://" + std::string(PADIX_SOURCE_DIR) + "/docs/manual/index.html\n");
  EXPECT_EQ(lines_of(messages_).size(), 1u) << "only the device message was shown";
}

TEST_F(FirstUse, HelpSaysSoWhenNoBrowserCanShowTheManual) {
  struct Case {
    const char* opener;  // nullptr: no xdg-open at all
    const char* why;
  };
  for (const Case& c : {Case{nullptr, "xdg-open missing"},
                        Case{"#!/bin/sh\necho 'no method available' >&2\nexit 3\n", "no browser"}}) {
    SCOPED_TRACE(c.why);
    fs::remove(dir_ + "/bin/xdg-open");
    fs::remove(messages_);
    if (c.opener) {
      std::ofstream(dir_ + "/bin/xdg-open") << c.opener;
      fs::permissions(dir_ + "/bin/xdg-open", fs::perms::owner_all);
    }
    start({}, "ca_ES.UTF-8");
    wait_for_box(starts_with("No es localitza"));
    press_f1_in(titol_finestra(kUntitled));
    EXPECT_EQ(wait_for_box(starts_with("No s'ha pogut obrir el manual")),
              "No s'ha pogut obrir el manual: cal un navegador web i el programa xdg-open (paquet "
              "xdg-utils). Podeu obrir-lo a mà amb el navegador: " +
                  std::string(PADIX_SOURCE_DIR) + "/docs/manual/index.html");
    stop(padix_);
    padix_ = -1;
  }
}

}  // namespace
}  // namespace padix
