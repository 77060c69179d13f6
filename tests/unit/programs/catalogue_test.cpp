// The programs catalogue and macro sets read from a real MACROS.INI.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "actions/catalogue.h"
#include "actions/programs.h"
#include "platform/fake/fake_platform.h"
#include "platform/posix/paths.h"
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
    platform::path_resolver() = platform::PathResolver();
    platform::path_resolver().set_drive('C', drive.str());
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
    platform::path_resolver() = platform::PathResolver();
  }

  fs::path old_cwd;
  TempDir drive, padix;
  platform::fake::FakePlatform fp;
  platform::IniProfileFiles ini;
  platform::Platform p{fp.keys,  fp.pointer, fp.clipboard, fp.pictures, fp.processes,
                       fp.sound, fp.speech,  fp.joystick,  fp.serial,   fp.capture,
                       ini,      fp.registry, fp.dialogs,  fp.clock,    fp.beep};
  TemplateModel model{fp.beep};
  Engine e{p, model};
};

TEST_F(CatalogueFile, RegisteredClassAndBareNameInTheCurrentFolder) {
  TempDir here;
  write_all(here / "Notepad.exe", "");
  fs::current_path(here.path());
  const ProgramTable table = llegeix_cataleg(e, fitxer_macros(e.program_folder));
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
  llegeix_cataleg(e, fitxer_macros(e.program_folder));
  EXPECT_EQ(e.state.cataleg_programes, "|WINWORD.EXE|C:\\OFFICE\\WINWORD.EXE|");
}

// The MACROS.INI Padix ships names Linux programs by their full paths.
TEST_F(CatalogueFile, ShippedCatalogueWithFullLinuxPathsStartsItsPrograms) {
  if (!fs::exists("/usr/bin/xterm")) GTEST_SKIP() << "/usr/bin/xterm, named by the shipped MACROS.INI, is not installed";
  fs::copy_file(std::string(PADIX_SOURCE_DIR) + "/data/MACROS.INI", padix / "MACROS.INI",
                fs::copy_options::overwrite_existing);
  fs::remove(padix / "macros.ini");
  TempDir elsewhere;
  fs::current_path(elsewhere.path());
  const ProgramTable table = llegeix_cataleg(e, fitxer_macros(e.program_folder));
  ASSERT_EQ(table.programs.size(), 4u);
  EXPECT_EQ(table.programs[3].executable, "XTERM");
  EXPECT_NE(e.state.cataleg_programes.find("|XTERM|/usr/bin/xterm|"), std::string::npos)
      << e.state.cataleg_programes;
  for (const char* name : {"XTERM.EXE", "XTERM", "xterm.exe"})
    EXPECT_EQ(programa_per_executable(table, name), 3) << name;

  // Whichever way a template names it, the catalogue's program starts.
  for (const char* line : {"XTERM.EXE -T x", "C:\\WINDOWS\\XTERM.EXE -T x", "xterm -T x"}) {
    fp.processes.starts.clear();
    executa_programa(e, line);
    ASSERT_EQ(fp.processes.starts.size(), 1u) << line;
    EXPECT_EQ(fp.processes.starts[0].program, "/usr/bin/xterm") << line;
    EXPECT_EQ(fp.processes.starts[0].args, (std::vector<std::string>{"-T", "x"})) << line;
  }
}

TEST_F(CatalogueFile, MacroSetsAndTheirCuts) {
  const std::string file = fitxer_macros(e.program_folder);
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
  EXPECT_EQ(cami_icona(padix.str(), "negreta.bmp"), padix / "icones/negreta.bmp");

  ini.write_string(file, "LLARG", "N_macro", "1");
  ini.write_string(file, "LLARG", "tecles1", std::string(700, 'x'));
  EXPECT_EQ(carrega_macros(ini, file, "LLARG").macros[0].text.size(), 511u);
}

TEST_F(CatalogueFile, NothingIsUsedWithoutMac1OrPrograms) {
  const std::string file = fitxer_macros(e.program_folder);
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
  EXPECT_TRUE(llegeix_cataleg(e, fitxer_macros(e.program_folder)).programs.empty());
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
