// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/execute_text.h"

#include "common/failure.h"
#include "engine_fixture.h"

namespace padix {
namespace {

using testing_support::EngineTest;
using testing_support::TempDir;
using K = TextPiece::Kind;

struct CutCase {
  const char* text;
  std::vector<TextPiece> pieces;
};

class Cutting : public testing::TestWithParam<CutCase> {};

TEST_P(Cutting, CutsIntoKeyRunsAndCommands) {
  EXPECT_EQ(talla_text(GetParam().text), GetParam().pieces) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Cutting,
    testing::Values(
        CutCase{"", {}},
        CutCase{"{ENTER}", {{K::Tail, "{ENTER}"}}},
        CutCase{"{|Pagina 1}", {{K::Command, "{|Pagina 1"}}},
        CutCase{"Hola{|Pagina 2}{ENTER}",
                {{K::Keys, "Hola"}, {K::Command, "{|Pagina 2"}, {K::Tail, "{ENTER}"}}},
        CutCase{"{|SIM xxx {cert} { fals }}x",
                {{K::Command, "{|SIM xxx {cert} { fals }"}, {K::Tail, "x"}}},
        CutCase{"{|CM }{|M+ abcd }", {{K::Command, "{|CM "}, {K::Command, "{|M+ abcd "}}},
        CutCase{"a{b}c{|X {y}}d{e}", {{K::Keys, "a{b}c"}, {K::Command, "{|X {y}"}, {K::Tail, "d{e}"}}},
        // Missing closing braces: the command takes the rest of the text.
        CutCase{"ab{|Pagina 2", {{K::Keys, "ab"}, {K::Command, "{|Pagina 2"}}},
        CutCase{"{|SIM x {a} {b}", {{K::Command, "{|SIM x {a} {b}"}}},
        CutCase{"{|SIM x {a}} more {b}", {{K::Command, "{|SIM x {a}"}, {K::Tail, " more {b}"}}},
        CutCase{"{|M+ {|RCW }}{|RM }", {{K::Command, "{|M+ {|RCW }"}, {K::Command, "{|RM "}}},
        CutCase{"}{|", {{K::Keys, "}"}, {K::Command, "{|"}}}));

class Execution : public EngineTest {};

TEST_F(Execution, KeyRunsCommandAndTail) {
  const auto w = launch("Editor");
  executa_text(e, "Hola{|Pagina 2}{ENTER}");
  ASSERT_EQ(fp.keys.deliveries.size(), 2u);
  EXPECT_EQ(fp.keys.typed_text(w), "Hola");
  EXPECT_EQ(fp.keys.deliveries[1].strokes,
            (std::vector{platform::KeyStroke::down(platform::Key::Enter),
                         platform::KeyStroke::up(platform::Key::Enter)}));
  EXPECT_EQ(fp.keys.deliveries[1].target, w);
  EXPECT_EQ(model.t.currentPage, 2);
  // Activated once: for the second run it still has the focus.
  EXPECT_EQ(fp.keys.activations, (std::vector<std::string>{"Editor"}));
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(Execution, OnlyUpperCaseSimIsTheConditional) {
  const auto w = launch("Editor");
  e.state.memoria = "xxx";
  executa_text(e, "{|Sim xxx {cert} { fals }}>");
  EXPECT_EQ(fp.keys.typed_text(w), ">");
  executa_text(e, "{|SIM xxx {cert} { fals }}>");
  EXPECT_EQ(fp.keys.typed_text(w), ">cert>");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(Execution, HourglassAndYieldOnlyForRunsBeforeACommand) {
  launch("Editor");
  executa_text(e, "a{|Pagina 2}b{|Pagina 3}c");
  EXPECT_EQ(fp.clock.event_pumps, 2);
  EXPECT_EQ(app.busy_calls, (std::vector<bool>{true, true, false}));
}

// Closes a window right after the first key run has been delivered.
struct ClosingKeys : platform::fake::FakeKeysAndWindows {
  platform::WindowId close_after_first = 0;
  bool send_keys(const std::vector<platform::KeyStroke>& strokes) override {
    const bool ok = FakeKeysAndWindows::send_keys(strokes);
    if (deliveries.size() == 1) close_window(close_after_first);
    return ok;
  }
};

TEST_F(Execution, EachRunFindsItsTargetAfresh) {
  ClosingKeys keys;
  platform::Platform p = fp.platform;
  platform::Platform bundle{keys,        p.pointer,  p.clipboard, p.pictures, p.processes,
                            p.sound,     p.speech,   p.joystick,  p.serial,   p.capture,
                            p.profiles,  p.registry, p.dialogs,   p.clock,    p.beep, p.paths};
  Engine e2(bundle, model);
  const auto a = keys.add_window("A");
  const auto b = keys.add_window("B");
  registra_finestra_llancada(e2, a);
  registra_finestra_llancada(e2, b);
  keys.close_after_first = b;
  executa_text(e2, "one{|Pagina 2}two{|Pagina 3}");
  EXPECT_EQ(keys.typed_text(b), "one");
  EXPECT_EQ(keys.typed_text(a), "two");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(Execution, NoTargetDropsTheRestOfTheText) {
  executa_text(e, "abc{|Pagina 3}");
  EXPECT_EQ(model.t.currentPage, 1);
  executa_text(e, "{|Pagina 2}abc{|Pagina 3}");
  EXPECT_EQ(model.t.currentPage, 2);
  EXPECT_TRUE(fp.keys.deliveries.empty());
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(Execution, HourglassDoesNotOutliveAStoppedText) {
  const auto w = launch("Editor");
  fp.clock.on_process_events = [&] { fp.keys.close_window(w); };
  executa_text(e, "abc{|Pagina 2}def{|Pagina 3}");
  ASSERT_FALSE(app.busy_calls.empty());
  EXPECT_FALSE(app.busy_calls.back());
  EXPECT_EQ(model.t.currentPage, 2);
}

TEST_F(Execution, FailureShowsCodeOnceAndGoesOn) {
  const auto w = launch("Editor");
  executa_text(e, "x{BOGUS}{|Pagina 3}y");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "5: seqüència de tecles incorrecta x{BOGUS}");
  EXPECT_EQ(fp.dialogs.boxes[0].title, "Padix");
  EXPECT_EQ(fp.dialogs.boxes[0].buttons, platform::MessageButtons::Ok);
  EXPECT_EQ(model.t.currentPage, 3);
  EXPECT_EQ(fp.keys.typed_text(w), "y");
}

TEST_F(Execution, ATargetThatRefusesTheFocusGetsNothingAndTheAreasOtherKeysAreDropped) {
  launch("Editor");
  const auto other = fp.keys.add_window("Terminal");
  fp.keys.foreground = other;
  fp.keys.fail_activation = true;
  executa_text(e, "abc{|Pagina 2}def{|Pagina 3}");
  EXPECT_TRUE(fp.keys.deliveries.empty()) << "nothing may reach the window that has the focus";
  ASSERT_EQ(box_codes(), std::vector<std::string>{"5"});
  EXPECT_NE(fp.dialogs.boxes[0].text.find("Editor"), std::string::npos) << "names the window";
  EXPECT_GE(fp.clock.now, e.activation_wait_ms) << "waited as long as a busy desktop needs";
  EXPECT_EQ(model.t.currentPage, 3) << "the commands still run";
  // The next press starts afresh.
  fp.keys.fail_activation = false;
  executa_text(e, "ok");
  EXPECT_EQ(fp.keys.typed_text(fp.keys.foreground), "ok");
}

TEST_F(Execution, NestingIsBoundedWithOneBox) {
  launch("Editor");
  // Every yield runs another text from inside the running one, as a press could.
  int entered = 0;
  fp.clock.on_process_events = [&] {
    ++entered;
    executa_text(e, "k{|Pagina 2}");
  };
  executa_text(e, "k{|Pagina 2}");
  EXPECT_EQ(entered, kMaxTextNesting);
  EXPECT_EQ(box_codes(), std::vector<std::string>{"28"});
  EXPECT_EQ(e.text_depth, 0);
}

TEST_F(Execution, ClipboardTypingItselfEndsWithOneBox) {
  const auto w = launch("Editor");
  for (const char* clip : {"{|RCW }", "{|RCW }{|RCW }", "a{|RCW }"}) {
    fp.dialogs.boxes.clear();
    fp.clipboard.set_text(clip);
    executa_text(e, "{|RCW }x");
    EXPECT_EQ(box_codes(), std::vector<std::string>{"28"}) << clip;
    EXPECT_EQ(e.text_depth, 0);
  }
  // The runaway chain stops everything up to the outermost text, its tail included.
  EXPECT_EQ(fp.keys.typed_text(w).find('x'), std::string::npos);
  EXPECT_FALSE(app.busy_calls.back());
}

TEST_F(Execution, TooManyTextsStopWithOneBox) {
  const auto w = launch("Editor");
  fp.clipboard.set_text("a");
  std::string text;
  for (int i = 0; i < kMaxTextRuns + 50; ++i) text += "{|RCW }";
  executa_text(e, text);
  EXPECT_EQ(box_codes(), std::vector<std::string>{"28"});
  // The outermost text is run number one.
  EXPECT_EQ(fp.keys.typed_text(w), std::string(kMaxTextRuns - 1, 'a'));
}

TEST_F(Execution, PressesDuringAYieldHaveTheirOwnBudget) {
  const auto w = launch("Editor");
  fp.clipboard.set_text("a");
  // The outer text uses its whole budget before its last key run yields.
  std::string text;
  for (int i = 0; i < kMaxTextRuns - 1; ++i) text += "{|RCW }";
  text += "k{|Pagina 2}";
  int yields = 0;
  fp.clock.on_process_events = [&] {
    if (yields++ == 0) executa_text(e, "{|RCW }{|RCW }");
  };
  executa_text(e, text);
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  EXPECT_EQ(fp.keys.typed_text(w), std::string(kMaxTextRuns + 1, 'a') + "k");
}

TEST_F(Execution, ClipboardTextRunsAsAnAreaText) {
  const auto w = launch("Editor");
  fp.clipboard.set_text("ab{|Pagina 4}c");
  executa_text(e, "{|RCW }");
  EXPECT_EQ(fp.keys.typed_text(w), "abc");
  EXPECT_EQ(model.t.currentPage, 4);
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

class Activation : public EngineTest {
 protected:
  // One area at (10..20, 10..20) on page 1 typing "x".
  void SetUp() override {
    target = launch("Editor");
    AreaRecord a;
    a.x0 = 20, a.x1 = 10, a.y0 = 10, a.y1 = 20;
    a.text = "x";
    model.afegeix_area(a);
  }
  void press(i16 x, i16 y) {
    e.state.punt_pendent_x = x;
    e.state.punt_pendent_y = y;
    activa_area(e);
  }
  platform::WindowId target = 0;
};

TEST_F(Activation, RepeatRule) {
  struct Case {
    bool device;
    i16 last;
    bool repeat;
    bool runs;
  } cases[] = {
      {true, 1, false, false},  // held pen on the same area
      {true, 1, true, true},    {true, 0, false, true}, {true, 2, false, true},
      {false, 1, false, true},  // mouse or on-screen tablet: every click
  };
  for (const Case& c : cases) {
    fp.keys.deliveries.clear();
    e.state.dispositiu_present = c.device;
    e.state.darrera_area = c.last;
    model.t.area(1).repeat = c.repeat;
    press(15, 15);
    EXPECT_EQ(fp.keys.deliveries.size(), c.runs ? 1u : 0u)
        << c.device << " " << c.last << " " << c.repeat;
    EXPECT_EQ(e.state.darrera_area, c.runs ? 1 : c.last);
  }
}

TEST_F(Activation, HeldPenRunsOnceOrAtEveryPoll) {
  e.state.dispositiu_present = true;
  for (int poll = 0; poll < 3; ++poll) press(12, 12);
  EXPECT_EQ(fp.keys.typed_text(target), "x");
  model.t.area(1).repeat = 1;
  for (int poll = 0; poll < 3; ++poll) press(12, 12);
  EXPECT_EQ(fp.keys.typed_text(target), "xxxx");
}

TEST_F(Activation, MissDoesNothing) {
  e.state.darrera_area = 5;
  press(30, 30);
  press(0, 0);
  EXPECT_TRUE(fp.keys.deliveries.empty());
  EXPECT_EQ(e.state.darrera_area, 5);
  EXPECT_EQ(fp.clipboard.clears, 0);
}

class ClipFiles : public Activation {
 protected:
  TempDir dir;
  void with_clip(i16 kind, const std::string& name, const std::string& text = "") {
    model.t.folder = dir.str();
    model.t.area(1).clipKind = kind;
    model.t.area(1).clipFile = name;
    model.t.area(1).text = text;
  }
};

TEST_F(ClipFiles, TextFileReadAsWindows1252RelativeToTheFolder) {
  dir.write("nota.txt", "Caf\xE9 \x80");
  with_clip(0, "NOTA.TXT");
  press(15, 15);
  EXPECT_EQ(fp.clipboard.text(), "Café €");
  EXPECT_TRUE(fp.keys.deliveries.empty());
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(ClipFiles, WindowsStyleSubfolderName) {
  std::filesystem::create_directories(dir.str() + "/Textos");
  dir.write("Textos/nota.txt", "hola");
  with_clip(0, "TEXTOS\\NOTA.TXT");
  press(15, 15);
  EXPECT_EQ(fp.clipboard.text(), "hola");
}

TEST_F(ClipFiles, PictureFileAbsoluteName) {
  const std::string path = dir.write("dibuix.bmp", "BM");
  with_clip(1, path, "^v");
  press(15, 15);
  ASSERT_TRUE(fp.clipboard.has_picture());
  EXPECT_EQ(fp.pictures.loads, std::vector<std::string>{path});
  // The clipboard is filled before the text runs.
  EXPECT_EQ(fp.keys.deliveries.size(), 1u);
}

TEST_F(ClipFiles, OtherKindLeavesTheClipboardEmpty) {
  dir.write("nota.txt", "abc");
  fp.clipboard.set_text("old");
  with_clip(2, "nota.txt");
  press(15, 15);
  EXPECT_EQ(fp.clipboard.clears, 1);
  EXPECT_FALSE(fp.clipboard.text());
  EXPECT_FALSE(fp.clipboard.has_picture());
}

TEST_F(ClipFiles, BadFilesAreReportedAndTheTextStillRuns) {
  dir.write("nota.txt", "abc");
  struct Case {
    i16 kind;
    const char* name;
    const char* code;
  } cases[] = {{0, "missing.txt", "53"}, {1, "missing.bmp", "53"}, {1, "nota.txt", "481"},
               {0, ".", "75"}};
  for (const Case& c : cases) {
    fp.dialogs.boxes.clear();
    fp.keys.deliveries.clear();
    with_clip(c.kind, c.name, "x");
    press(15, 15);
    EXPECT_EQ(box_codes(), std::vector<std::string>{c.code}) << c.name;
    EXPECT_EQ(fp.keys.deliveries.size(), 1u) << c.name;
  }
}

}  // namespace
}  // namespace padix
