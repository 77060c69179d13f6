// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Parsing, value substitution and the simpler keywords of the command interpreter.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "actions/execute_text.h"
#include "actions/target_window.h"
#include "commands_fixture.h"
#include "common/failure.h"
#include "common/text.h"
#include "files/template_file.h"
#include "platform/fake/fake_services.h"

namespace padix::testing_support {
namespace {

using platform::fake::FakePicture;

int failure_code(const std::function<void()>& f) {
  try {
    f();
  } catch (const Failure& x) {
    return x.code();
  }
  return 0;
}

class Substitution : public CommandTest {};

TEST_F(Substitution, ValuesOfTheLastExpression) {
  fp.clipboard.set_text("hola");
  e.state.memoria = "M";
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"{|RCW }", "hola"},
      {"a{|RM }b", "aMb"},
      {"{|rcw}", "rcw"},           // no blank: the name keeps its case and is no value name
      {"{|rcw }", "hola"},         // with a blank it is upper-cased
      {"{|Foo bar}", "FOO"},       // any other name is itself
      {"x{|RM }y{|RCW }z", "x{|RM }yholaz"},  // right-most first
      {"{|RM {|RCW }}", "{|RM hola}"},        // innermost first
      {"{ab|RM }", "M"},           // the "|" need not follow the "{" at once
  };
  for (const Case& c : cases) EXPECT_EQ(valor_f(e, c.in), c.out) << c.in;
}

TEST_F(Substitution, ClipboardWithoutTextGivesTheName) {
  fp.clipboard.set_picture(std::make_shared<FakePicture>("p.bmp", 4, 4));
  EXPECT_EQ(valor_f(e, "[{|RCW }]"), "[RCW]");
}

TEST_F(Substitution, BracesOutOfOrderFail) {
  for (const char* bad : {"abc|", "{abc", "{}|", "a}{|b", "|{x}"})
    EXPECT_EQ(failure_code([&] { valor_f(e, bad); }), fail::invalid_argument) << bad;
}

TEST_F(Substitution, RepeatsUntilNoExpressionIsLeft) {
  // The clipboard's text is itself an expression: evaluated in its turn.
  fp.clipboard.set_text("{|RM }");
  e.state.memoria = "7";
  EXPECT_EQ(substitueix_valors(e, "<{|RCW }>"), "<7>");
}

TEST_F(Substitution, SelfReproducingClipboardIsBounded) {
  for (const char* clip : {"{|RCW }", "{|RCW }{|RCW }", "a{|RCW }b{|RM }"}) {
    fp.clipboard.set_text(clip);
    EXPECT_EQ(failure_code([&] { substitueix_valors(e, "{|RCW }"); }), fail::nesting_too_deep)
        << clip;
  }
}

TEST_F(Substitution, LongPlainValuesAreFine) {
  const std::string big(kMaxSubstitutedLength + 10, 'x');
  fp.clipboard.set_text(big);
  EXPECT_EQ(substitueix_valors(e, "{|RCW }"), big);
  // The same length still holding an expression is a runaway.
  fp.clipboard.set_text(big + "{|RM }");
  EXPECT_EQ(failure_code([&] { substitueix_valors(e, "{|RCW }"); }), fail::nesting_too_deep);
}

TEST_F(Substitution, FailedSubstitutionStopsTheCommand) {
  e.state.memoria = "5";
  run("{|M+ 1|2}{|M+ {x}");
  EXPECT_EQ(box_codes(), (std::vector<std::string>{"5", "5"}));
  EXPECT_EQ(e.state.memoria, "5");
}

TEST_F(CommandTest, KeywordInAnyCaseArgumentKeepsItsCase) {
  run("{|pagina 3}");
  EXPECT_EQ(e.tpl().currentPage, 3);
  run("{|PAGINA 2 }");
  EXPECT_EQ(e.tpl().currentPage, 2);
  run("{|Pagina dos}{|Pagina 99999}");
  EXPECT_EQ(box_codes(), (std::vector<std::string>{"13", "6"}));
  EXPECT_EQ(e.tpl().currentPage, 2);
}

TEST_F(CommandTest, UnknownKeywordsAndNivellDoNothing) {
  // "Sim" in mixed case is no conditional and no command: not even its argument is evaluated.
  run("{|Sim xxx {cert} { fals }}{|Foo {bar}}{|Nivell 0}{|Nivell -1}{|}");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  EXPECT_EQ(typed(), "");
}

TEST_F(CommandTest, TancarAndCerrarCloseTheProgram) {
  run("{|Tancar}");
  run("{|CERRAR}");
  EXPECT_EQ(app.closes, 2);
}

TEST_F(CommandTest, RcwTypesTheClipboard) {
  fp.clipboard.set_text("ab{ENTER}");
  run("{|RCW }");
  EXPECT_EQ(typed(), "ab");
  ASSERT_FALSE(fp.keys.deliveries.empty());
  EXPECT_EQ(fp.keys.deliveries.back().strokes.back().key, platform::Key::Enter);

  fp.clipboard.set_picture(std::make_shared<FakePicture>("p.bmp", 4, 4));
  run("{|RCW}");
  EXPECT_EQ(typed(), "abRCW");
}

TEST_F(CommandTest, RcwOfItselfEndsWithOneBox) {
  fp.clipboard.set_text("{|RCW }");
  run("{|RCW }");
  EXPECT_EQ(box_codes(), std::vector<std::string>{"28"});
}

TEST_F(CommandTest, TextsThatMultiplyEndWithOneBox) {
  // Each run would start two more: bounded by the work allowed, not only by depth.
  fp.clipboard.set_text("{|RCW }{|RCW }");
  run("x{|RCW }");
  EXPECT_EQ(box_codes(), std::vector<std::string>{"28"});
  fp.dialogs.boxes.clear();
  e.state.memoria = "{|RM }{|RM }{|RM }";
  run("{|RM }");
  EXPECT_EQ(box_codes(), std::vector<std::string>{"28"});
  EXPECT_EQ(typed(), "x");
}

TEST_F(CommandTest, EsperaSynchronisesAsOften_AsTheCountSays) {
  struct Case {
    const char* text;
    std::size_t syncs;
  };
  const Case cases[] = {{"{|Espera 1}", 1},   {"{|Espera 3}", 3},  {"{|Espera 2.5}", 2},
                        {"{|Espera 0}", 1},   {"{|Espera}", 1},    {"{|Espera abc}", 1},
                        {"{|Espera -4}", 1},  {"{|ESPERA 4x}", 4}};
  for (const Case& c : cases) {
    fp.keys.deliveries.clear();
    run(c.text);
    EXPECT_EQ(fp.keys.deliveries.size(), c.syncs) << c.text;
    for (const auto& d : fp.keys.deliveries) EXPECT_TRUE(d.strokes.empty());
  }
}

TEST_F(CommandTest, EsperaBeyondA16BitCountFails) {
  run("{|Espera 40000}");
  EXPECT_TRUE(fp.keys.deliveries.empty());
  EXPECT_EQ(box_codes(), std::vector<std::string>{"6"});
}

TEST_F(CommandTest, EsperaReportsAFailedSynchronisation) {
  fp.keys.fail_send = true;
  run("{|Espera 3}");
  EXPECT_EQ(box_codes(), std::vector<std::string>{"5"});
}

class Files : public CommandTest {
 protected:
  TempDir dir;
  Files() { e.tpl().folder = dir.str(); }
};

TEST_F(Files, SonaPlaysWavesAndRecordsMidi) {
  const std::string wav = dir.write("Hola.wav", "RIFF");
  run("{|Sona HOLA.WAV }");
  ASSERT_EQ(fp.sound.played.size(), 1u);
  EXPECT_EQ(fp.sound.played[0], wav);  // found without regard to case
  EXPECT_EQ(e.state.midi_actual, "");

  run("{|Suena musica.MID}");
  EXPECT_EQ(e.state.midi_actual, dir.str() + "/musica.MID");
  EXPECT_EQ(fp.sound.played.size(), 1u);

  run("{|Sona Hola.wav}{|Sona x.Wav}{|Sona x.mid}{|Sona HOLA.WAV}");
  ASSERT_EQ(fp.sound.played.size(), 2u);  // lower-case endings play nothing
  EXPECT_EQ(e.state.midi_actual, "");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

// The text waits for the sound's end, but the window's events run while it plays.
TEST_F(Files, TheWindowLivesWhileASoundPlays) {
  dir.write("Hola.wav", "RIFF");
  std::atomic<bool> pumped{false};
  bool events_while_playing = false;
  fp.clock.on_process_events = [&] { pumped = true; };
  fp.sound.while_playing = [&] {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!pumped && std::chrono::steady_clock::now() < give_up) std::this_thread::yield();
    events_while_playing = pumped;
  };
  run("{|Sona HOLA.WAV}");
  EXPECT_EQ(fp.sound.played.size(), 1u);
  EXPECT_TRUE(events_while_playing);
  EXPECT_EQ(e.waiting, 0);
}

TEST_F(Files, ASoundThatCannotPlaySaysSoAndTheKeysAfterItStillRun) {
  dir.write("Hola.wav", "RIFF");
  const auto w = fp.keys.add_window("Target");
  registra_finestra_llancada(e, w);
  struct Case {
    const char* text;
    bool player_fails;
    const char* says;
  };
  const Case cases[] = {
      {"{|Sona NOHI.WAV}ok", false, "No s'ha trobat el so"},
      {"{|Sona C:\\SONS\\A.WAV}ok", false, "No s'ha trobat el so"},
      {"{|Sona HOLA.WAV}ok", true, "No s'ha pogut fer sonar"},  // no sound output
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fp.dialogs.boxes.clear();
    fp.sound.fail = c.player_fails;
    const std::string before = fp.keys.typed_text(w);
    executa_text(e, c.text);
    ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
    EXPECT_NE(fp.dialogs.boxes[0].text.find(c.says), std::string::npos) << fp.dialogs.boxes[0].text;
    EXPECT_EQ(fp.keys.typed_text(w), before + "ok");
  }
}

TEST_F(Files, EnganxaPutsTextAndPicturesOnTheClipboard) {
  dir.write("Nota.txt", "Ad\xE9u \x80");
  run("{|Enganxa NOTA.TXT}");
  EXPECT_EQ(fp.clipboard.text(), std::optional<std::string>("Adéu €"));

  const std::string bmp = dir.write("dibuix.bmp", "BM");
  run("{|Engancha dibuix.bmp}");
  ASSERT_TRUE(fp.clipboard.has_picture());
  EXPECT_EQ(fp.pictures.loads.back(), bmp);

  run("{|Enganxa nota.doc}");
  EXPECT_FALSE(fp.clipboard.text().has_value());
  EXPECT_FALSE(fp.clipboard.has_picture());
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(Files, EnganxaOfAMissingFileFailsWithTheClipboardEmptied) {
  fp.clipboard.set_text("old");
  run("{|Enganxa falta.txt}");
  EXPECT_FALSE(fp.clipboard.text().has_value());
  run("{|Enganxa falta.jpg}");
  EXPECT_EQ(box_codes(), (std::vector<std::string>{"53", "53"}));
}

TEST_F(Files, RunModeStartWithoutAStartFileOnlyEmptiesTheClipboard) {
  fp.clipboard.set_text("old");
  executa_ordre(e, "{|ENGANXA ");
  EXPECT_FALSE(fp.clipboard.text().has_value());
  EXPECT_TRUE(fp.pictures.loads.empty());
}

TEST_F(CommandTest, RegWritesThroughTheRegistryAndNeverReports) {
  fp.registry.add_key("HKEY_CURRENT_USER", "Software\\Xyz");
  // An empty register leaves "dword:" alone: every digit pair is missing, so 0.
  run("{|Reg [HKEY_CURRENT_USER\\Software\\Xyz]Color=dword:{|RM }}");
  ASSERT_TRUE(fp.registry.read_value("HKEY_CURRENT_USER", "Software\\Xyz", "Color"));
  EXPECT_EQ(fp.registry.read_value("HKEY_CURRENT_USER", "Software\\Xyz", "Color")->dword, 0u);
  e.state.memoria = "000000ff";
  run("{|REG [HKEY_CURRENT_USER\\Software\\Xyz]Color=dword:{|RM }}");
  const auto v = fp.registry.read_value("HKEY_CURRENT_USER", "Software\\Xyz", "Color");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->dword, 0xFFu);
  run("{|REG [HKEY_CURRENT_USER\\Nope]X=1}{|REG sense res}{|REG [HKEY_X\\A]=1}");
  EXPECT_FALSE(fp.registry.read_value("HKEY_CURRENT_USER", "Nope", "X"));
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(Files, CarregaLoadsFromTheTemplateFolder) {
  const auto saved_cwd = std::filesystem::current_path();
  std::filesystem::create_directories(dir.str() + "/Sub");
  const std::string file = dir.write("Sub/Altra.pxw", "x");
  run("{|Carrega sub\\ALTRA.PXW}");
  ASSERT_EQ(app.loads.size(), 1u);
  EXPECT_EQ(app.loads[0], upper(file));
  EXPECT_EQ(e.tpl().folder, dir.str() + "/Sub");
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir.str() + "/Sub"));
  std::filesystem::current_path(saved_cwd);

  run("{|Carga noexisteix.pxw}{|Carrega }");
  EXPECT_EQ(box_codes(), (std::vector<std::string>{"53", "53"}));
  EXPECT_EQ(app.loads.size(), 1u);
  EXPECT_EQ(e.tpl().folder, dir.str() + "/Sub");
}

// Save-as into another folder writes the linked template's name in full; the saved template,
// read back from disk, still loads it.
TEST_F(Files, CarregaTakesAFullNameAsItStands) {
  const auto saved_cwd = std::filesystem::current_path();
  std::filesystem::create_directories(dir.str() + "/A");
  std::filesystem::create_directories(dir.str() + "/B");
  const std::string linked = dir.write("A/Segona.pxw", "x");
  e.tpl().folder = dir.str() + "/A";
  AreaRecord a;
  a.x1 = a.y1 = 119;
  a.text = "{|Carrega segona.pxw}";
  e.tpl().areas.push_back(a);
  FileContext files{model, fp.platform, dir.str()};
  fp.dialogs.file_answers.push_back(dir.str() + "/B/Joc.pxw");
  ASSERT_TRUE(desa_com(files));
  ASSERT_NE(e.tpl().area(1).text.find(upper(dir.str())), std::string::npos) << e.tpl().area(1).text;

  FitxerLlegeix(files, upper(dir.str() + "/B/JOC.pxw"));
  ASSERT_EQ(e.tpl().areaCount(), 1);
  run(e.tpl().area(1).text);
  EXPECT_TRUE(box_texts().empty()) << box_texts()[0];
  ASSERT_EQ(app.loads.size(), 1u);
  EXPECT_EQ(app.loads[0], upper(linked));
  EXPECT_EQ(e.tpl().folder, dir.str() + "/A");
  std::filesystem::current_path(saved_cwd);
}

class Tria : public CommandTest {
 protected:
  // Draws with the clock moved on at each call, as presses would be.
  std::multiset<std::string> draws(const std::string& list, int n) {
    std::multiset<std::string> out;
    for (int i = 0; i < n; ++i) {
      fp.clock.midnight_seconds = 30000.0 + i * 0.37;
      out.insert(tria(e, list));
    }
    return out;
  }
  static std::set<std::string> distinct(const std::multiset<std::string>& m) {
    return {m.begin(), m.end()};
  }
};

TEST_F(Tria, TextChoicesKeepTheirBlanks) {
  EXPECT_EQ(distinct(draws("[ x1#x2#x3]", 300)), (std::set<std::string>{" x1", "x2", "x3"}));
  // Whatever the brackets are, the first and last characters are dropped.
  EXPECT_EQ(distinct(draws("«a#b»", 200)), (std::set<std::string>{"a", "b"}));
}

TEST_F(Tria, RangeNeverReachesItsTop) {
  const auto got = draws("[1#6]", 3000);
  EXPECT_EQ(distinct(got), (std::set<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(distinct(draws("[-3#-1]", 500)), (std::set<std::string>{"-3", "-2"}));
  EXPECT_EQ(distinct(draws("[4#4]", 50)), std::set<std::string>{"4"});
}

TEST_F(Tria, NumberListsGiveWholeNumbers) {
  EXPECT_EQ(distinct(draws("[1#2#3]", 300)), (std::set<std::string>{"1", "2", "3"}));
  // Rounded halves to even.
  EXPECT_EQ(distinct(draws("[1.5#2.5#3]", 300)), (std::set<std::string>{"2", "3"}));
}

TEST_F(Tria, ReseededFromTheClockAtEveryCall) {
  fp.clock.midnight_seconds = 1234.5;
  const std::string first = tria(e, "[a#b#c#d#e#f#g#h]");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(tria(e, "[a#b#c#d#e#f#g#h]"), first);
}

TEST_F(Tria, BadListsFail) {
  for (const char* bad : {"[abc]", "", "#ab", "[1#99999]"})
    EXPECT_NE(failure_code([&] { tria(e, bad); }), 0) << bad;
}

TEST_F(Tria, CommandTypesTheChoice) {
  fp.clock.midnight_seconds = 100.0;
  run("{|Tria [ x1# x1# x1]}{|Escoge [7#8]}{|TRIA [sense]}");
  EXPECT_EQ(typed(), " x17");
  EXPECT_EQ(box_codes(), std::vector<std::string>{"5"});
  // As a value expression inside another command's argument.
  run("{|M+ {|TRIA [5#6]}}");
  EXPECT_EQ(e.state.memoria, "5");
}

TEST_F(CommandTest, LlegirSpeaksWithDotsAsSemicolons) {
  e.tpl().voiceSpeaker = 2;
  run("{|Llegir Hola. Adéu.}");
  EXPECT_TRUE(fp.speech.calls.empty());  // no engine found at start-up

  e.state.veu_activa = true;
  run("{|Llegir Hola. Adéu.}{|Leer x}");
  EXPECT_EQ(fp.speech.calls, (std::vector<std::string>{"resume", "setSpeaker 3", "read Hola; Adéu;",
                                                        "resume", "setSpeaker 3", "read x"}));
}

TEST_F(Files, LlegeixStartsTheReaderMinimised) {
  run("{|Llegeix /F:a.txt}");
  EXPECT_TRUE(fp.processes.starts.empty());

  e.state.veu_activa = true;
  const std::string file = dir.write("Conte.txt", "x");
  run("{|Llegeix /I:c /L:1 /V:100 /F:CONTE.TXT}");
  ASSERT_EQ(fp.processes.starts.size(), 1u);
  const auto& s = fp.processes.starts[0];
  EXPECT_EQ(std::filesystem::path(s.program).filename(), "padix-reader");
  EXPECT_EQ(s.args, (std::vector<std::string>{"/I:c", "/L:1", "/V:100", "/F:" + file}));
  EXPECT_EQ(s.show, platform::ShowState::Minimized);

  run("{|Lee /F:el meu conte.txt /V:80}{|Lee C:\\TEXTOS\\A.TXT}");
  ASSERT_EQ(fp.processes.starts.size(), 3u);
  EXPECT_EQ(fp.processes.starts[1].args,
            (std::vector<std::string>{"/F:" + dir.str() + "/el meu conte.txt", "/V:80"}));
  EXPECT_EQ(fp.processes.starts[2].args, std::vector<std::string>{"/F:/TEXTOS/A.TXT"});

  fp.processes.fail = true;
  run("{|Llegeix /F:a.txt}");
  EXPECT_EQ(box_codes(), std::vector<std::string>{"53"});
}

TEST_F(CommandTest, ExecutaStartsTheProgram) {
  run("{|Executa xterm -T Prova}");
  ASSERT_EQ(fp.processes.starts.size(), 1u);
  EXPECT_EQ(fp.processes.starts[0].args, (std::vector<std::string>{"-T", "Prova"}));
}

}  // namespace
}  // namespace padix::testing_support
