// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The programs catalogue and macro sets read from a real MACROS.INI.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "actions/catalogue.h"
#include "actions/programs.h"
#include "common/path_resolver.h"
#include "platform/fake/fake_platform.h"
#include "files/profile_files.h"
#include "unit/files/temp_dir.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::write_all;

platform::RegistryValue text_value(const std::string& text) {
  platform::RegistryValue v;
  v.text = text;
  return v;
}

struct CatalogueFile : ::testing::Test {
  void SetUp() override {
    old_cwd = fs::current_path();
    fp.paths.set_drive('C', drive.str());
    fs::copy_file(std::string(PADIX_FIXTURES) + "/macros/MACROS.INI", padix / "macros.ini");
    // Word is registered; its file is where the registry says.
    write_all(drive / "Office/WinWord.exe", "");
    fp.registry.write_value("HKEY_LOCAL_MACHINE", "SOFTWARE\\Classes\\WORD.APPLICATION\\CLSID",
                            "", text_value("{00-W}"));
    fp.registry.write_value("HKEY_LOCAL_MACHINE", "SOFTWARE\\Classes\\CLSID\\{00-W}\\LocalServer32",
                            "", text_value("\"C:\\Office\\WinWord.exe\" /Automation"));
    e.program_folder = padix.str();
  }
  void TearDown() override {
    fs::current_path(old_cwd);
  }

  fs::path old_cwd;
  TempDir drive, padix;
  platform::fake::FakePlatform fp;
  platform::IniProfileFiles ini;
  platform::Platform p{fp.keys,  fp.pointer, fp.clipboard, fp.pictures, fp.processes,
                       fp.sound, fp.speech,  fp.joystick,  fp.serial,   fp.capture,
                       ini,      fp.registry, fp.dialogs,  fp.clock,    fp.beep, fp.paths};
  TemplateModel model{fp.beep};
  Engine e{p, model};
};

TEST_F(CatalogueFile, RegisteredClassAndBareNameInTheCurrentFolder) {
  TempDir here;
  write_all(here / "Notepad.exe", "");
  fs::current_path(here.path());
  const ProgramTable table = llegeix_cataleg(e, fitxer_macros(e.p.paths, e.program_folder));
  ASSERT_EQ(table.programs.size(), 3u);
  EXPECT_EQ(table.n_prog, "3");
  EXPECT_EQ(table.programs[0].caption, "Processador de textos");
  EXPECT_EQ(table.programs[0].section, "WORD");
  EXPECT_EQ(table.programs[0].executable, "WINWORD.EXE");
  EXPECT_EQ(table.programs[0].reg_class, "WORD.APPLICATION");
  EXPECT_EQ(table.programs[1].executable, "NOTEPAD.EXE");
  EXPECT_EQ(table.programs[2].caption, "No instal·lat") << "kept in the menu without a file";
  EXPECT_EQ(e.state.cataleg_programes,
            "|WINWORD.EXE|C:\\OFFICE\\WINWORD.EXE|NOTEPAD.EXE|NOTEPAD.EXE|");
  EXPECT_EQ(programa_per_executable(table, "NOTEPAD.EXE"), 1);
  EXPECT_EQ(programa_per_executable(table, "RES.EXE"), 2);
  EXPECT_EQ(programa_per_executable(table, "ALTRE.EXE"), -1);

  // EXECUTA with the file name alone starts the registered path.
  executa_programa(e, "WINWORD.EXE /n");
  ASSERT_EQ(fp.processes.starts.size(), 1u);
  EXPECT_EQ(fp.processes.starts[0].program, drive / "Office/WinWord.exe");
  EXPECT_EQ(fp.processes.starts[0].args, std::vector<std::string>{"/n"});
}

TEST_F(CatalogueFile, BareNameOutsideTheCurrentFolderIsNotCatalogued) {
  TempDir elsewhere;
  fs::current_path(elsewhere.path());
  llegeix_cataleg(e, fitxer_macros(e.p.paths, e.program_folder));
  EXPECT_EQ(e.state.cataleg_programes, "|WINWORD.EXE|C:\\OFFICE\\WINWORD.EXE|");
}

// The MACROS.INI Padix ships names the programs of Debian's desktops by their full paths; those
// this computer lacks are told apart, with the path looked for.
TEST_F(CatalogueFile, ShippedCatalogueNamesDebianDesktopProgramsAndTellsWhichAreMissing) {
  fs::copy_file(std::string(PADIX_SOURCE_DIR) + "/data/MACROS.INI", padix / "MACROS.INI",
                fs::copy_options::overwrite_existing);
  fs::remove(padix / "macros.ini");
  TempDir elsewhere;
  fs::current_path(elsewhere.path());
  const ProgramTable table = llegeix_cataleg(e, fitxer_macros(e.p.paths, e.program_folder));
  const struct {
    const char* path;
    const char* section;
  } shipped[] = {{"/usr/bin/mousepad", "EDITOR"},      {"/usr/bin/gnome-text-editor", "EDITOR"},
                 {"/usr/bin/kate", "EDITOR"},          {"/usr/bin/lowriter", "WRITER"},
                 {"/usr/bin/firefox-esr", "NAVEGADOR"}, {"/usr/bin/x-terminal-emulator", "TERMINAL"}};
  ASSERT_EQ(table.programs.size(), std::size(shipped));
  for (std::size_t k = 0; k < std::size(shipped); ++k) {
    const ProgramEntry& entry = table.programs[k];
    SCOPED_TRACE(shipped[k].path);
    EXPECT_EQ(entry.looked_for, shipped[k].path);
    EXPECT_EQ(entry.section, shipped[k].section);
    EXPECT_FALSE(carrega_macros(ini, fitxer_macros(e.p.paths, e.program_folder), entry.section).macros.empty());
    const bool here = fs::is_regular_file(shipped[k].path);
    EXPECT_EQ(entry.found.empty(), !here);
    EXPECT_EQ(e.state.cataleg_programes.find(std::string("|") + shipped[k].path + "|") != std::string::npos, here)
        << e.state.cataleg_programes;
  }

  if (!fs::exists("/usr/bin/mousepad")) GTEST_SKIP() << "/usr/bin/mousepad is not installed: not started";
  for (const char* name : {"MOUSEPAD.EXE", "MOUSEPAD", "mousepad.exe"})
    EXPECT_EQ(programa_per_executable(table, name), 0) << name;
  // Whichever way a template names it, the catalogue's program starts.
  for (const char* line : {"MOUSEPAD.EXE nota.txt", "C:\\WINDOWS\\MOUSEPAD.EXE nota.txt", "mousepad nota.txt"}) {
    fp.processes.starts.clear();
    executa_programa(e, line);
    ASSERT_EQ(fp.processes.starts.size(), 1u) << line;
    EXPECT_EQ(fp.processes.starts[0].program, "/usr/bin/mousepad") << line;
    EXPECT_EQ(fp.processes.starts[0].args, (std::vector<std::string>{"nota.txt"})) << line;
  }
}

TEST_F(CatalogueFile, MacroSetsAndTheirCuts) {
  const std::string file = fitxer_macros(e.p.paths, e.program_folder);
  const MacroTable word = carrega_macros(ini, file, "word");
  ASSERT_EQ(word.macros.size(), 2u);
  EXPECT_EQ(word.macros[0].caption, "Negreta");
  EXPECT_EQ(word.macros[0].text, "^b");
  EXPECT_EQ(word.macros[0].sound, "clic.wav");
  EXPECT_EQ(word.macros[0].icon, "negreta.bmp");
  EXPECT_EQ(word.macros[1].caption, "Desa \"ara\"");
  EXPECT_EQ(word.macros[1].text, "^s{|Espera 1}");
  EXPECT_TRUE(carrega_macros(ini, file, "BLOC").macros.empty());
  EXPECT_TRUE(carrega_macros(ini, file, "ABSENT").macros.empty());
  EXPECT_EQ(cami_icona(e.p.paths, padix.str(), "negreta.bmp"), padix / "icones/negreta.bmp");

  ini.write_string(file, "LLARG", "N_macro", "1");
  ini.write_string(file, "LLARG", "tecles1", std::string(700, 'x'));
  EXPECT_EQ(carrega_macros(ini, file, "LLARG").macros[0].text.size(), 511u);
}

TEST_F(CatalogueFile, NothingIsUsedWithoutMac1OrPrograms) {
  const std::string file = fitxer_macros(e.p.paths, e.program_folder);
  struct Case {
    const char *versio, *n_prog;
  };
  for (const Case c : {Case{"MAC2", "3"}, Case{"mac1", "3"}, Case{"MAC1", "0"},
                       Case{"MAC1", ""}, Case{"MAC1", "-4"}, Case{"MAC1", "99999999"}}) {
    ini.write_string(file, "Inici", "versio", c.versio);
    ini.write_string(file, "Inici", "N_Prog", c.n_prog);
    e.state.cataleg_programes = "|OLD|";
    const ProgramTable table = llegeix_cataleg(e, file);
    EXPECT_TRUE(table.programs.empty()) << c.versio << " " << c.n_prog;
    EXPECT_EQ(e.state.cataleg_programes, "");
  }
  fs::remove(file);
  EXPECT_TRUE(llegeix_cataleg(e, fitxer_macros(e.p.paths, e.program_folder)).programs.empty());
}

TEST(ExecutableDeClasse, QuotesAndSwitchesAreCut) {
  platform::fake::FakeRegistry reg;
  reg.write_value("HKEY_LOCAL_MACHINE", "SOFTWARE\\Classes\\Paint.Picture\\CLSID", "",
                  text_value(" {P} "));
  reg.write_value("HKEY_LOCAL_MACHINE", "SOFTWARE\\Classes\\CLSID\\{P}\\LocalServer32", "",
                  text_value("\"\"c:\\win\\pbrush.exe\"\" /embedding"));
  EXPECT_EQ(executable_de_classe(reg, "Paint.Picture"), "C:\\WIN\\PBRUSH.EXE");
  EXPECT_EQ(executable_de_classe(reg, "Absent.Class"), "");
}

}  // namespace
}  // namespace padix
