// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// What a teacher meets on a first use, with the real program on Xvfb and openbox, in a real
// Catalan or Spanish locale: a failure names what failed, a file that is no template says so,
// and Help says when no browser can show the manual.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text.h"
#include "files/template_file.h"
#include "i18n/messages.h"
#include "model/template.h"
#include "x11/app/padix_program.h"

// Xlib last: its macros clash with the test framework's names.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace padix {
namespace {

namespace fs = std::filesystem;
using namespace x11test;

std::vector<std::string> lines_of(const std::string& path) {
  std::vector<std::string> out;
  std::istringstream in(read_file(path));
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class FirstUse : public PadixProgram {
 protected:
  void SetUp() override {
    PadixProgram::SetUp();
    fs::create_directories(dir_ + "/bin");
    messages_ = dir_ + "/messages.txt";
  }

  // The program as a user starts it, from another current folder, with only dir_/bin on PATH
  // (what a test puts there stands in for the desktop's helpers).
  void start_as_user(const std::vector<std::string>& args, const std::string& locale) {
    start(args, dir_, {"PADIX_TRACE_MESSAGES=" + messages_, "LANG=" + locale, "LC_ALL=" + locale,
                       "PATH=" + dir_ + "/bin", "EDITOR=", "VISUAL="});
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
          if (box == 0) return false;
          focus(box);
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

  std::string messages_;
};

auto starts_with(const std::string& head) {
  return [head](const std::string& t) { return t.starts_with(head); };
}

TEST_F(FirstUse, AProgramThatIsNotThereIsNamedInTheFailure) {
  Template t;
  t.startProgram = "padix-no-such-editor";
  const std::string tpl = dir_ + "/EDITOR.pxw";
  ASSERT_FALSE(escriu_plantilla(t, tpl));
  start_as_user({tpl}, "ca_ES.UTF-8");
  // In run mode no box stops the pupil: the failure is in the session log (and on the status
  // line, in a notice that takes no focus).
  EXPECT_TRUE(wait_until(
      [&] {
        return read_file(session_log()).find("53: no s'ha trobat el programa padix-no-such-editor") !=
               std::string::npos;
      },
      std::chrono::seconds(30)))
      << read_file(session_log());
  EXPECT_EQ(find_window("Padix"), 0u) << "a message box was shown in run mode";
}

TEST_F(FirstUse, PlainTextSavedAsATemplateSaysWhatIsWrongAndStaysInTheEditor) {
  write_ini("[Padix]\r\nIDIOMA=ESPAÑOL\r\n");
  const std::string tpl = dir_ + "/carta.pxw";
  std::ofstream(tpl) << "Querida abuela:\nTe escribo desde la escuela.\n";
  start_as_user({tpl}, "es_ES.UTF-8");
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
  focus(w);
  press_key(XK_F1);
}

TEST_F(FirstUse, F1OpensTheManualWithTheDesktopsOpener) {
  const std::string opened = dir_ + "/opened.txt";
  std::ofstream(dir_ + "/bin/xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened << "'\n";
  fs::permissions(dir_ + "/bin/xdg-open", fs::perms::owner_all);
  start_as_user({}, "ca_ES.UTF-8");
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
    start_as_user({}, "ca_ES.UTF-8");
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
