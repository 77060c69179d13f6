// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// A template from elsewhere asks before it starts programs: refused it opens in the editor and
// starts nothing; allowed it runs, and is remembered until its bytes change. Templates this
// user's editor saved, and text run from the clipboard, on the real program and window.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>

#include "common/text.h"
#include "files/template_file.h"
#include "x11/app/padix_program.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace padix {
namespace {

namespace fs = std::filesystem;
using namespace x11test;
using namespace std::chrono_literals;

const char* kQuestion = "Padix - Programes de la plantilla";

class Trust : public PadixProgram {
 protected:
  void SetUp() override {
    PadixProgram::SetUp();
    // Nothing of the test's folder is trusted here.
    trust_folder(padix_folder(), dir_ + "/elsewhere");
    mark_ = dir_ + "/ran.mark";
  }
  std::string padix_folder() const { return dir_ + "/config/padix"; }
  std::string store() const { return read_file(padix_folder() + "/confianca.txt"); }

  // A template whose start program leaves a mark (as a hostile one would run `id`), then
  // starts the recording terminal.
  std::string hostile_template(const std::string& name, const std::string& extra_area = "hola ") {
    Template t;
    t.startProgram = "sh -c \"echo ran > '" + mark_ + "'\" | " + target_command();
    t.areas = {area(10, 10, 50, 50, 1, extra_area)};
    const std::string path = dir_ + "/" + name;
    EXPECT_FALSE(escriu_plantilla(t, path));
    return path;
  }

  // Waits for the question, gives it the focus and answers with a key.
  void answer_question(unsigned long keysym, unsigned long modifier = 0) {
    const Window q = wait_for_window(kQuestion);
    ASSERT_NE(q, 0u) << "no question before the programs started";
    focus(q);
    press_key(keysym, modifier);
    ASSERT_TRUE(wait_until_gone(q));
  }

  bool question_shows(std::chrono::milliseconds within) {
    return wait_until([&] { return find_window(kQuestion) != 0; }, within);
  }

  std::string mark_;
};

TEST_F(Trust, RefusingStartsNothingAndOpensTheTemplateInTheEditor) {
  const std::string tpl = hostile_template("rebut.pxw");
  start({tpl});
  dismiss_device_message();
  // Before the question is answered nothing has run.
  ASSERT_NE(wait_for_window(kQuestion), 0u);
  EXPECT_FALSE(fs::exists(mark_)) << "the start program ran before the question";
  answer_question(XK_Escape);
  const Captions c = wait_for_captions([&](const Captions& k) {
    return k.count({"Padix", "title"}) && k.at({"Padix", "title"}) == "Padix - " + fs::path(tpl).filename().string();
  });
  EXPECT_EQ(c.count({"Tauvirt", "square"}), 0u) << "the refused template went to run mode";
  EXPECT_FALSE(wait_until([&] { return fs::exists(mark_) || find_window(target_title_) != 0; }, 1500ms))
      << "a refused template started a program";
  EXPECT_EQ(store().find("permesa"), std::string::npos) << "a refusal was remembered as allowed";
}

TEST_F(Trust, ReturnOnTheQuestionRefusesToo) {
  const std::string tpl = hostile_template("enter.pxw");
  start({tpl});
  dismiss_device_message();
  answer_question(XK_Return);
  EXPECT_FALSE(wait_until([&] { return fs::exists(mark_); }, 1500ms)) << "Return allowed the programs";
}

TEST_F(Trust, AllowedIsRememberedUntilTheTemplateChanges) {
  const std::string tpl = hostile_template("permesa.pxw");
  start({tpl});
  dismiss_device_message();
  answer_question(XK_p, XK_Alt_L);
  ASSERT_NE(wait_for_window(target_title_), 0u) << "the allowed template did not start its program";
  EXPECT_TRUE(wait_until([&] { return fs::exists(mark_); }));
  EXPECT_TRUE(wait_until([&] { return store().find("permesa ") != std::string::npos; })) << store();
  stop(padix_);
  padix_ = -1;
  if (Window w = find_window(target_title_)) {
    XKillClient(session().display(), w);
    XSync(session().display(), False);
    wait_until_gone(w);
  }

  // The same bytes again: no question.
  fs::remove(mark_);
  start({tpl});
  dismiss_device_message();
  ASSERT_NE(wait_for_window(target_title_), 0u) << "a remembered template did not start";
  EXPECT_FALSE(question_shows(500ms)) << "a remembered template asked again";
  stop(padix_);
  padix_ = -1;
  if (Window w = find_window(target_title_)) {
    XKillClient(session().display(), w);
    XSync(session().display(), False);
    wait_until_gone(w);
  }

  // Changed behind the program's back: it asks again.
  fs::remove(mark_);
  hostile_template("permesa.pxw", "{|Executa xterm}");
  start({tpl});
  dismiss_device_message();
  ASSERT_TRUE(question_shows(kTimeout)) << "a changed template started without a question";
  EXPECT_FALSE(fs::exists(mark_));
  answer_question(XK_Escape);
}

TEST_F(Trust, TemplatesThisUsersEditorSavedRunWithoutAQuestion) {
  const std::string tpl = hostile_template("propia.pxw");
  start({tpl});
  dismiss_device_message();
  answer_question(XK_Escape);
  const std::string title = "Padix - " + fs::path(tpl).filename().string();
  const Window padix = wait_for_window(title);
  ASSERT_NE(padix, 0u);

  // Saved by the editor under another name, then run: the user's own work.
  const std::string saved = dir_ + "/DESADA";
  focus(padix);
  press_key(XK_S, XK_Control_L);  // "Desar com...": XK_S comes with Shift
  const Window dialog = wait_for_window("Enregistrar el fitxer de plantilla");
  ASSERT_NE(dialog, 0u);
  focus(dialog);
  press_key(XK_a, XK_Control_L);
  type_ascii(saved);
  press_key(XK_Return);
  if (!wait_until_gone(dialog, 2s) && focused_window() == dialog) press_key(XK_Return);
  ASSERT_TRUE(wait_until_gone(dialog));
  ASSERT_TRUE(wait_until([&] { return fs::exists(saved + ".pxw"); }));
  // The store is written just after the template.
  EXPECT_TRUE(wait_until([&] { return store().find("propia ") != std::string::npos; })) << store();

  const Window editor = wait_for_window("Padix - " + fs::path(saved).filename().string() + ".pxw");
  ASSERT_NE(editor, 0u);
  focus(editor);
  press_key(XK_F5);
  ASSERT_NE(wait_for_window(target_title_), 0u) << "the saved template did not run";
  EXPECT_FALSE(question_shows(300ms)) << "the user's own save asked";
}

TEST_F(Trust, ARefusedTemplateKeptByASignalIsStillAskedForWhenTakenBack) {
  // The old layout loads as modified, so a logout keeps it as a recovery copy.
  const std::string tpl = write_old_template({area(10, 10, 110, 110, 1, "hola")}, "VELL.PXW");
  start({tpl});
  dismiss_device_message();
  answer_question(XK_Escape);
  ASSERT_NE(wait_for_window("Padix - " + fs::path(tpl).filename().string()), 0u);
  kill(padix_, SIGTERM);
  ASSERT_NE(wait_exit(padix_), -1);
  padix_ = -1;
  ASSERT_TRUE(fs::exists(padix_folder() + "/recuperacio.pxw"));

  // Taken back at the next start, it is no more trusted than it was.
  start({});
  dismiss_device_message();
  answer_box(XK_s);
  const Window editor = wait_for_window("Padix - " + fs::path(tpl).filename().string());
  ASSERT_NE(editor, 0u);
  focus(editor);
  press_key(XK_F5);
  // The question comes first, before the one about saving.
  EXPECT_TRUE(question_shows(kTimeout)) << "the recovered template started without a question";
  EXPECT_FALSE(find_window(target_title_) != 0);
}

TEST_F(Trust, ClipboardTextAsksBeforeItStartsAProgram) {
  // The template is trusted; what RCW runs comes from the clipboard, and is not.
  trust_folder(padix_folder(), dir_);
  const std::string tpl = write_template({area(0, 0, 119, 119, 1, "{|RCW }")});
  const std::string text = "{|EXECUTA sh -c \"echo ran > '" + mark_ + "'\"}";
  const std::string clip = dir_ + "/clip.txt";
  std::ofstream(clip) << text;
  const pid_t xclip = spawn({"xclip", "-selection", "clipboard", "-i", clip});
  const auto [padix, square] = start_on_tablet(tpl, "ca_ES.UTF-8");
  ASSERT_NE(padix, 0u);
  ASSERT_EQ(wait_exit(xclip), 0) << "xclip could not take the clipboard";
  click_tablet(padix, square, 60, 60);
  answer_question(XK_Escape);
  EXPECT_FALSE(wait_until([&] { return fs::exists(mark_); }, 1500ms))
      << "clipboard text started a program that was refused";
  // Refused, run mode says so without a box (70, permission denied) and names the program.
  EXPECT_TRUE(wait_until([&] {
    const std::string log = read_file(session_log());
    return log.find("70") != std::string::npos && log.find("sh -c") != std::string::npos;
  })) << read_file(session_log());

  click_tablet(padix, square, 60, 60);
  answer_question(XK_p, XK_Alt_L);
  EXPECT_TRUE(wait_until([&] { return fs::exists(mark_); })) << "allowed clipboard text did not run";
}

}  // namespace
}  // namespace padix
