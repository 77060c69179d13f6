// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The properties fields and the command insertions: what is filled, what "D'Acord" stores,
// the catalogue match, the file name rules.
#include <gtest/gtest.h>

#include "actions/insert_commands.h"
#include "actions/template_properties.h"
#include "files/media_files.h"
#include "i18n/messages.h"
#include "platform/fake/fake_platform.h"

namespace padix {
namespace {

Template full_template() {
  Template t;
  t.description = "Joc de colors";
  t.docFile = "JOC.TXT";
  t.coverPicture = "JOC.BMP";
  t.coverAuto = true;
  t.startProgram = "XTERM.EXE";
  t.startFileKind = 1;
  t.startFile = "INICI.BMP";
  t.startKeys = "hola{ENTER}";
  t.appWindowTitle = "Terminal";
  t.folder = "/tmp/PLANT";
  t.voiceLanguage = 1;
  t.voiceSpeaker = 1;
  t.voiceSpeed = 120;
  return t;
}

TEST(TemplateProperties, OkWithoutChangesKeepsEveryFieldAndMarksTheTemplateModified) {
  const Template before = full_template();
  Template t = before;
  const DadesInicials d = omple_dades(t);
  EXPECT_EQ(d.tecles, "hola{ENTER}");
  EXPECT_TRUE(d.caratula_auto);
  EXPECT_EQ(d.opcio, 1);
  EXPECT_EQ(d.velocitat, "120");
  ASSERT_FALSE(comprova_dades(d));
  desa_dades(d, t);
  EXPECT_TRUE(t.modified);
  EXPECT_EQ(t.startKeys, before.startKeys);
  EXPECT_TRUE(t.coverAuto);
  EXPECT_EQ(t.startFileKind, 1);
  EXPECT_EQ(t.startFile, before.startFile);
  EXPECT_EQ(t.description, before.description);
  EXPECT_EQ(t.docFile, before.docFile);
  EXPECT_EQ(t.coverPicture, before.coverPicture);
  EXPECT_EQ(t.startProgram, before.startProgram);
  EXPECT_EQ(t.appWindowTitle, before.appWindowTitle);
  EXPECT_EQ(t.folder, before.folder);
  EXPECT_EQ(t.voiceLanguage, 1);
  EXPECT_EQ(t.voiceSpeaker, 1);
  EXPECT_EQ(t.voiceSpeed, 120);
}

TEST(TemplateProperties, EditedFieldsAreStoredAndATypedPictureStartFileKeepsItsKind) {
  Template t = full_template();
  DadesInicials d = omple_dades(t);
  tria_opcio(d, 0);
  EXPECT_EQ(d.fitxer_inicial, "");
  d.fitxer_inicial = "TEXT.TXT";
  d.tecles += "x";
  d.carpeta = "/tmp/ALTRA";
  desa_dades(d, t);
  EXPECT_EQ(t.startFileKind, 0);
  EXPECT_EQ(t.startFile, "TEXT.TXT");
  EXPECT_EQ(t.startKeys, "hola{ENTER}x");
  EXPECT_EQ(t.folder, "/tmp/ALTRA");
}

TEST(TemplateProperties, StoredValuesOutsideTheListsSelectNothingAndStayUnlessChanged) {
  Template t = full_template();
  t.voiceLanguage = 5;
  t.startFileKind = 2;
  t.voiceSpeaker = -3;
  DadesInicials d = omple_dades(t);
  EXPECT_EQ(d.idioma, -1);
  EXPECT_EQ(d.opcio, -1);
  EXPECT_EQ(d.locutor, -1);
  desa_dades(d, t);
  EXPECT_EQ(t.voiceLanguage, 5);
  EXPECT_EQ(t.startFileKind, 2);
  EXPECT_EQ(t.voiceSpeaker, -3);
  d.idioma = 0;
  desa_dades(d, t);
  EXPECT_EQ(t.voiceLanguage, 0);
}

TEST(TemplateProperties, SpeedTakesTheLeadingNumberAndRefusesWhatDoesNotFit) {
  struct Case {
    const char* text;
    bool ok;
    i16 stored;
  };
  for (const Case& c : {Case{"12abc", true, 12}, Case{"abc", true, 0}, Case{"12.5", true, 12},
                        Case{"13.5", true, 14}, Case{"-7", true, -7}, Case{"40000", false, 120},
                        Case{"32767", true, 32767}}) {
    Template t = full_template();
    DadesInicials d = omple_dades(t);
    d.velocitat = c.text;
    const auto problem = comprova_dades(d);
    EXPECT_EQ(!problem, c.ok) << c.text;
    if (!problem) desa_dades(d, t);
    EXPECT_EQ(t.voiceSpeed, c.stored) << c.text;
  }
  DadesInicials d;
  d.velocitat = "99999";
  set_language(kLanguageSpanish);
  EXPECT_NE(comprova_dades(d)->find("velocidad"), std::string::npos);
  set_language(kLanguageCatalan);
}

TEST(TemplateProperties, CatalogueMatchUsesTheFirstProgramWithoutItsArguments) {
  ProgramTable table;
  table.programs = {{"Word", "WORD", "WINWORD.EXE", "", "", ""}, {"Bloc", "BLOC", "NOTEPAD.EXE", "", "", ""}};
  EXPECT_EQ(programa_de_plantilla(table, "C:\\Program Files\\Office\\WINWORD.EXE /n"), 0);
  EXPECT_EQ(programa_de_plantilla(table, "c:\\windows\\notepad.exe fitxer.txt|WINWORD.EXE"), 1);
  EXPECT_EQ(programa_de_plantilla(table, "\"C:\\A B\\NOTEPAD.EXE\" x"), 1);
  EXPECT_EQ(programa_de_plantilla(table, "CALC.EXE"), -1);
  EXPECT_EQ(programa_de_plantilla(table, ""), -1);
}

TEST(TemplateProperties, CatalogueLineMacrosCoverAndViewers) {
  platform::fake::FakeProfileFiles profiles;
  profiles.write_string("M.INI", "Inici", "cami2", "C:\\WINDOWS\\NOTEPAD.EXE");
  EXPECT_EQ(linia_del_cataleg(profiles, "M.INI", 1), "C:\\WINDOWS\\NOTEPAD.EXE");
  EXPECT_EQ(linia_del_cataleg(profiles, "M.INI", 0), "");

  MacroTable macros;
  macros.macros = {{"Negreta", "^b", "", ""}};
  DadesInicials d;
  afegeix_macro(d, macros, 0);
  afegeix_macro(d, macros, 0);
  afegeix_macro(d, macros, 1);  // no such macro
  EXPECT_EQ(d.tecles, "^b^b");

  d.caratula_auto = true;
  tria_caratula(d, "");
  EXPECT_TRUE(d.caratula_auto);
  tria_caratula(d, "TAPA.GIF");
  EXPECT_FALSE(d.caratula_auto);

  EXPECT_EQ(document_a_veure("manual.wri"), "manual.wri");
  EXPECT_EQ(document_a_veure("NOTES.TXT"), "NOTES.TXT");
  EXPECT_FALSE(document_a_veure("INFO.DOC"));
  EXPECT_FALSE(document_a_veure(""));
  EXPECT_EQ(caratula_a_veure("tapa.pcx"), "tapa.pcx");
  EXPECT_FALSE(caratula_a_veure("tapa.gif"));
}

TEST(TemplateProperties, VoiceGoesToTheEngineOnlyWhenItIsThere) {
  platform::fake::FakePlatform fp;
  TemplateModel model{fp.beep};
  Engine e{fp.platform, model};
  model.t.voiceLanguage = 1;
  model.t.voiceSpeaker = 1;
  model.t.voiceSpeed = 90;
  aplica_veu(e);
  EXPECT_TRUE(fp.speech.calls.empty());
  e.state.veu_activa = true;
  aplica_veu(e);
  EXPECT_EQ(fp.speech.calls, (std::vector<std::string>{"setSpeaker 1", "setLanguage 101", "setSpeed 90"}));
}

TEST(InsertCommands, FileCommandsTakeTheChosenNameUpperCasedAndRelative) {
  const PathResolver paths;
  const std::string folder = "C:\\PLANT";
  EXPECT_EQ(text_ordre(paths, 0, std::string("C:\\PLANT\\joc.exe"), folder), "{|Executa JOC.EXE}");
  EXPECT_EQ(text_ordre(paths, 1, std::string("/home/ana/sons/pica.wav"), "/home/ana"), "{|Sona SONS/PICA.WAV}");
  EXPECT_EQ(text_ordre(paths, 2, std::string("D:\\ALTRES\\B.PXW"), folder), "{|Carrega D:\\ALTRES\\B.PXW}");
  EXPECT_EQ(text_ordre(paths, 3, std::string("C:\\PLANT\\T.TXT"), folder), "{|Enganxa T.TXT}^v");
  EXPECT_EQ(text_ordre(paths, 5, std::string("C:\\PLANT\\D.BMP"), folder), "{|Enganxa D.BMP}^v{RIGHT}");
  // Cancelled, empty, a pattern, too short: nothing.
  EXPECT_FALSE(text_ordre(paths, 0, std::nullopt, folder));
  EXPECT_FALSE(text_ordre(paths, 0, std::string(""), folder));
  EXPECT_FALSE(text_ordre(paths, 1, std::string("*.WAV"), folder));
  EXPECT_FALSE(text_ordre(paths, 1, std::string("A.WA"), folder));
  // The others insert their text as it stands.
  EXPECT_EQ(text_ordre(paths, 4, std::nullopt, folder), "{|Llegir nnnnnnnnnnnnn}");
  EXPECT_EQ(text_ordre(paths, 11, std::nullopt, folder), "{|SIM xxx {cert} { fals }}");
  EXPECT_FALSE(text_ordre(paths, 12, std::nullopt, folder));
}

TEST(InsertCommands, DialogsAskInTheCurrentFolderExceptForTemplates) {
  const auto exe = peticio_ordre(0, "/cur", "/tpl");
  EXPECT_EQ(exe.initial_folder, "/cur");
  EXPECT_EQ(exe.filter, "Tots els fitxers (*.*)|*.*|Fitxers executables (*.EXE)|*.EXE");
  EXPECT_EQ(peticio_ordre(1, "/cur", "/tpl").title, "Fitxers de so");
  EXPECT_EQ(peticio_ordre(2, "/cur", "/tpl").initial_folder, "/tpl");
  EXPECT_EQ(peticio_ordre(2, "/cur", "/tpl").filter, "Aplicacions Tauleta (*.PXW)|*.PXW");
  set_language(kLanguageSpanish);
  EXPECT_EQ(peticio_ordre(3, "/cur", "/tpl").title, "Archivos de texto para pegar");
  set_language(kLanguageCatalan);
}

}  // namespace
}  // namespace padix
