// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Which templates may start programs without a question, what a template can start, and what a
// running text may start: over the fake platform, with the trust store on disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "actions/execute_text.h"
#include "actions/template_programs.h"
#include "files/profile_files.h"
#include "files/trust_store.h"
#include "run/program_trust.h"
#include "run_fixture.h"
#include "unit/files/temp_dir.h"

namespace padix::run::testing {
namespace {

namespace fs = std::filesystem;
using padix::testing::TempDir;
using padix::testing::write_all;

TEST(TrustStore, AllowedTemplatesAreKnownByPathAndBytes) {
  TempDir d;
  const std::string a = d / "a.pxw", b = d / "b.pxw";
  {
    TrustStore s(d / "padix/confianca.txt");
    EXPECT_FALSE(s.de_confianca(a, "one"));
    ASSERT_TRUE(s.permet(a, "one"));
    ASSERT_TRUE(s.record_own_save(b, "two"));
  }
  // Read back from disk by a new store, as the next start does.
  TrustStore s(d / "padix/confianca.txt");
  struct Case {
    std::string path, bytes;
    bool trusted;
  } cases[] = {
      {a, "one", true},      {b, "two", true},
      {a, "one!", false},    // changed bytes ask again
      {b, "one", false},     // the same bytes elsewhere are another template
      {d / "./a.pxw", "one", true},  // the same file however it is named
      {d / "c.pxw", "one", false},
  };
  for (const Case& c : cases) EXPECT_EQ(s.de_confianca(c.path, c.bytes), c.trusted) << c.path;
  // A new save replaces the old bytes of its path.
  ASSERT_TRUE(s.record_own_save(a, "three"));
  EXPECT_FALSE(s.de_confianca(a, "one"));
  EXPECT_TRUE(s.de_confianca(a, "three"));
}

TEST(TrustStore, FoldersTrustEverythingInsideThemAndNothingBeside) {
  TempDir d;
  TrustStore s(d / "padix/confianca.txt", {d / "share/exemples"});
  ASSERT_TRUE(s.desa_carpetes({d / "escola", d / "escola/", "relative/name", d / "bad\nname"}));
  EXPECT_EQ(s.carpetes(), std::vector<std::string>{d / "escola"});
  struct Case {
    std::string path;
    bool trusted;
  } cases[] = {
      {d / "escola/x.pxw", true},         {d / "escola/sub/y.pxw", true},
      {d / "escola2/x.pxw", false},       {d / "share/exemples/z.pxw", true},
      {d / "escola/../fora.pxw", false},  {d / "x.pxw", false},
  };
  for (const Case& c : cases) EXPECT_EQ(s.de_confianca(c.path, "any"), c.trusted) << c.path;
  EXPECT_EQ(TrustStore(d / "padix/confianca.txt").carpetes(), std::vector<std::string>{d / "escola"});
}

TEST(TrustStore, LinesThatAreNotRecordsAreSkipped) {
  TempDir d;
  const std::string a = d / "a.pxw";
  write_all(d / "c.txt", "carpeta relative\npermesa short " + a + "\npropia " +
                             hash_contingut("x") + " " + a + "\ngarbage\n");
  TrustStore s(d / "c.txt");
  EXPECT_TRUE(s.carpetes().empty());
  EXPECT_TRUE(s.de_confianca(a, "x"));
  EXPECT_FALSE(s.de_confianca(a, "y"));
}

TEST(TemplatePrograms, EveryStartAndEveryExecutaIsListedOnce) {
  Template t;
  t.startProgram = "NOTEPAD.EXE /p | sh -c \"id > out\"";
  t.startFile = "carta.txt";
  t.startKeys = "{|Executa xterm}";
  AreaRecord a;
  a.text = "hola{|EXECUTA  gedit x.txt }{|TRIA [#{|executa calc}#b]}{|Executa xterm}{|RCW }";
  t.areas = {a};
  AreaRecord b;
  b.text = "{|Executa {|RCW }}{|EXECUTA}";
  t.areas.push_back(b);
  const auto items = programes_de_plantilla(t, "|NOTEPAD.EXE|/usr/bin/mousepad|");
  const std::vector<ProgramaPlantilla> want = {
      {"NOTEPAD.EXE /p", "/usr/bin/mousepad /p", false},
      {"sh -c \"id > out\"", "", false},
      {"carta.txt", "", true},
      {"xterm", "", false},
      {"gedit x.txt", "", false},
      {"calc", "", false},
      {"{|RCW }", "", false},
  };
  EXPECT_EQ(items, want);
  EXPECT_TRUE(programes_de_plantilla(Template{}, "|").empty());
}

class Gate : public ::testing::Test, public RunFixture {
 protected:
  Gate() {
    engine.gate = &permis;
    model.t.fileName = d / "t.pxw";
    model.t.startProgram = "editor";
    add_area(0, 0, 50, 50, "{|Executa calc}");
    add_area(60, 60, 119, 119, "{|RCW }");
  }
  void press_at(int x, int y) {
    engine.state.punt_pendent_x = static_cast<i16>(x);
    engine.state.punt_pendent_y = static_cast<i16>(y);
    engine.state.darrera_area = 0;
    activa_area(engine);
  }
  std::vector<std::string> started() const {
    std::vector<std::string> out;
    for (const auto& s : fp.processes.starts) out.push_back(s.program);
    return out;
  }

  TempDir d;
  TrustStore store{d / "padix/confianca.txt"};
  bool yes = false;
  PermisProgrames permis{engine, store, [this](const std::string& n, const std::vector<ProgramaPlantilla>& i) {
                           asked.push_back({n, i.size()});
                           return yes;
                         }};
  std::vector<std::pair<std::string, std::size_t>> asked;
};

TEST_F(Gate, ARefusedTemplateStartsNothingAndAsksNoMore) {
  permis.plantilla_carregada(d / "t.pxw", "bytes");
  EXPECT_FALSE(permis.permet_execucio());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].second, 2u);  // editor, calc
  press_at(10, 10);
  EXPECT_TRUE(started().empty());
  EXPECT_EQ(asked.size(), 1u) << "a refused template asked again at a press";
  EXPECT_NE(fp.dialogs.boxes.back().text.find("70"), std::string::npos);
  EXPECT_FALSE(store.de_confianca(d / "t.pxw", "bytes"));
}

TEST_F(Gate, AnAllowedTemplateIsRememberedAndItsOwnStartsRun) {
  yes = true;
  permis.plantilla_carregada(d / "t.pxw", "bytes");
  EXPECT_TRUE(permis.permet_execucio());
  EXPECT_TRUE(store.de_confianca(d / "t.pxw", "bytes"));
  press_at(10, 10);
  EXPECT_EQ(started(), std::vector<std::string>{"calc"});
  EXPECT_EQ(asked.size(), 1u);
  // Loaded again with the same bytes: no question.
  permis.plantilla_carregada(d / "t.pxw", "bytes");
  EXPECT_TRUE(permis.permet_execucio());
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(Gate, ClipboardTextAsksEachTimeEvenInATrustedTemplate) {
  permis.plantilla_propia();
  fp.clipboard.text_ = "{|EXECUTA calc}";
  press_at(80, 80);
  EXPECT_TRUE(started().empty());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, "") << "clipboard text was asked as the template";
  yes = true;
  press_at(80, 80);
  EXPECT_EQ(started(), std::vector<std::string>{"calc"});
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(Gate, ALineMadeWhileRunningIsAskedAloneInATrustedTemplate) {
  permis.plantilla_propia();
  model.t.areas[0].text = "{|Executa {|RCW }}";
  fp.clipboard.text_ = "calc";
  yes = true;
  press_at(10, 10);
  press_at(10, 10);
  EXPECT_EQ(started(), (std::vector<std::string>{"calc", "calc"}));
  EXPECT_EQ(asked.size(), 1u) << "allowed once, the same line runs again without asking";
}

TEST_F(Gate, ACatalogueNameIsListedWithThePathItStarts) {
  engine.state.cataleg_programes = "|CALC.EXE|/opt/calc/calc|";
  model.t.areas[0].text = "{|Executa CALC.EXE}";
  permis.plantilla_carregada(d / "t.pxw", "bytes");
  std::vector<ProgramaPlantilla> seen;
  PermisProgrames p(engine, store, [&](const std::string&, const std::vector<ProgramaPlantilla>& i) {
    seen = i;
    return false;
  });
  p.plantilla_carregada(d / "t.pxw", "bytes");
  EXPECT_FALSE(p.permet_execucio());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].cami, "/opt/calc/calc");
}

TEST_F(Gate, ATemplateLoadedFromElsewhereWhileRunningAsksAtItsFirstStart) {
  permis.plantilla_propia();
  press_at(10, 10);
  EXPECT_EQ(started(), std::vector<std::string>{"calc"});
  // CARREGA brings in another template, from outside the trusted places.
  model.t.areas[0].text = "{|Executa calc}{|Executa other}";
  permis.plantilla_carregada(d / "fora.pxw", "its bytes");
  yes = true;
  press_at(10, 10);
  ASSERT_EQ(asked.size(), 1u) << "the loaded template started without a question";
  EXPECT_EQ(asked[0].second, 3u);  // editor, calc, other: the whole template at once
  EXPECT_EQ(started(), (std::vector<std::string>{"calc", "calc", "other"}));
  EXPECT_TRUE(store.de_confianca(d / "fora.pxw", "its bytes"));
}

TEST_F(Gate, AScriptBesideTheTemplateIsShownWithTheFileThatWouldStart) {
  const std::string script = d / "job.sh";
  write_all(script, "#!/bin/sh\n");
  fs::permissions(script, fs::perms::owner_all);
  const fs::path before = fs::current_path();
  fs::current_path(d.path());  // the template's folder, as loading it makes it
  model.t.areas[0].text = "{|Executa job.sh}";
  std::vector<ProgramaPlantilla> seen;
  PermisProgrames p(engine, store, [&](const std::string&, const std::vector<ProgramaPlantilla>& i) {
    seen = i;
    return false;
  });
  p.plantilla_carregada(d / "t.pxw", "bytes");
  EXPECT_FALSE(p.permet_execucio());
  fs::current_path(before);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].linia, "job.sh");
  EXPECT_EQ(fs::path(seen[1].cami), fs::path(script));
}

TEST_F(Gate, TurnedOffOrNothingToStartAsksNothing) {
  permis.plantilla_carregada(d / "t.pxw", "bytes");
  permis.confirma = false;
  EXPECT_TRUE(permis.permet_execucio());
  press_at(10, 10);
  EXPECT_EQ(started(), std::vector<std::string>{"calc"});
  permis.confirma = true;
  model.t.startProgram.clear();
  model.t.areas.clear();
  permis.plantilla_carregada(d / "u.pxw", "other");
  EXPECT_TRUE(permis.permet_execucio());
  EXPECT_TRUE(asked.empty());
}

TEST(ConfirmSetting, OnlyNoTurnsTheQuestionOff) {
  TempDir d;
  platform::IniProfileFiles pf;
  struct Case {
    const char* ini;
    bool on;
  } cases[] = {{"", true}, {"[Seguretat]\r\nConfirmaProgrames=No\r\n", false},
               {"[seguretat]\r\nconfirmaprogrames= no \r\n", false},
               {"[Seguretat]\r\nConfirmaProgrames=0\r\n", false},
               {"[Seguretat]\r\nConfirmaProgrames=Si\r\n", true},
               {"[Seguretat]\r\nConfirmaProgrames=\r\n", true}};
  for (const Case& c : cases) {
    write_all(d / "PADIX.INI", c.ini);
    EXPECT_EQ(confirma_programes(pf, d / "PADIX.INI"), c.on) << c.ini;
  }
}

}  // namespace
}  // namespace padix::run::testing
