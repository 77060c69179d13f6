// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// PADIX.INI read and written as real files, the command line, the folders and the lock.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text.h"
#include "files/profile_files.h"
#include "run/command_line.h"
#include "run/config.h"
#include "run/folders.h"
#include "run/single_instance.h"

namespace padix::run {
namespace {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    char tmpl[] = "/tmp/padix-run-test-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string file(const std::string& name) const { return path + "/" + name; }
  void write(const std::string& name, const std::string& utf8) const {
    std::ofstream(file(name), std::ios::binary) << *to_cp1252(utf8);
  }
  // The file as written back: UTF-8.
  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string path;
};

class ConfigFile : public ::testing::Test {
 protected:
  Configuracio read(const std::string& ini_text) {
    dir.write("PADIX.INI", ini_text);
    return llegeix_configuracio(profiles, dir.file("PADIX.INI"));
  }
  TempFolder dir;
  platform::IniProfileFiles profiles;
};

TEST_F(ConfigFile, MissingFileGivesTheDefaults) {
  const Configuracio c = llegeix_configuracio(profiles, dir.file("PADIX.INI"));
  EXPECT_EQ(c.model, "ZETA");
  EXPECT_EQ(c.port, 0);
  EXPECT_EQ(c.retard_port, 0);
  EXPECT_EQ(c.interval_lectura, 100);
  EXPECT_EQ(c.idioma, "CATALA");
  EXPECT_TRUE(c.so);
}

TEST_F(ConfigFile, ValuesAreReadByTheProfileRules) {
  struct Case {
    const char* ini;
    const char* model;
    int port;
    int retard;
    int interval;
    const char* idioma;
    bool so;
  };
  const Case cases[] = {
      {"[Padix]\nModel=zeta\nInterval=20\n", "ZETA", 0, 0, 50, "CATALA", true},
      {"[Padix]\nModel=NOVA\nInterval=20\n", "NOVA", 0, 0, 20, "CATALA", true},
      {"[padix]\nmodel= Genius \nPORT=com2\nretardport=-7\nSO=no\n", "GENIUS", 4, -7, 100, "CATALA", false},
      {"[Padix]\nPort=USB\nIDIOMA=English\n", "ZETA", 0, 0, 100, "CATALA", true},
      {"[Padix]\nIDIOMA=Español\nSo=sI\n", "ZETA", 0, 0, 100, "ESPAÑOL", true},
      {"[Padix]\nIDIOMA=\nModel=\n", "", 0, 0, 100, "CATALA", true},
      {"[Padix]\nModel=NOVA\nInterval=abc\nRetardPort=12x\n", "NOVA", 0, 12, 100, "CATALA", true},
      // A poller interval the timer cannot keep: the default stands in.
      {"[Padix]\nModel=NOVA\nInterval=0\n", "NOVA", 0, 0, 100, "CATALA", true},
      {"[Padix]\nModel=NOVA\nInterval=70000\n", "NOVA", 0, 0, 100, "CATALA", true},
      {"[Padix]\nModel=ZETA\nInterval=-5\n", "ZETA", 0, 0, 50, "CATALA", true},
      {"[Padix]\nPort=LPT2\nRetardPort=99999999999\n", "ZETA", 2, 2147483647, 100, "CATALA", true},
  };
  for (const Case& k : cases) {
    const Configuracio c = read(k.ini);
    EXPECT_EQ(c.model, k.model) << k.ini;
    EXPECT_EQ(c.port, k.port) << k.ini;
    EXPECT_EQ(c.retard_port, k.retard) << k.ini;
    EXPECT_EQ(c.interval_lectura, k.interval) << k.ini;
    EXPECT_EQ(c.idioma, k.idioma) << k.ini;
    EXPECT_EQ(c.so, k.so) << k.ini;
  }
}

TEST_F(ConfigFile, TextValuesAreCutAtThirtyNineCharacters) {
  const Configuracio c = read("[Padix]\nModel=" + std::string(45, 'a') + "\n");
  EXPECT_EQ(c.model, std::string(39, 'A'));
}

TEST_F(ConfigFile, SaveWritesTheFourKeysInTheirTextFormsAndKeepsTheRest) {
  dir.write("PADIX.INI", "; my notes\r\n[Padix]\r\nIDIOMA=ESPAÑOL\r\nModel=NOVA\r\nPort=USB\r\n[WEBCAM]\r\nX=1\r\n");
  Configuracio c = llegeix_configuracio(profiles, dir.file("PADIX.INI"));
  ASSERT_TRUE(desa_configuracio(profiles, dir.file("PADIX.INI"), c));
  EXPECT_EQ(dir.read("PADIX.INI"),
            "; my notes\r\n[Padix]\r\nIDIOMA=ESPAÑOL\r\nModel=NOVA\r\nPort=AUTODETECT\r\n"
            "RetardPort= 0\r\nInterval= 100\r\nSo=Si\r\n[WEBCAM]\r\nX=1\r\n");

  c.port = 7;  // USB has no name of its own in the file
  c.retard_port = -3;
  c.interval_lectura = 250;
  c.so = false;
  ASSERT_TRUE(desa_configuracio(profiles, dir.file("PADIX.INI"), c));
  const Configuracio back = llegeix_configuracio(profiles, dir.file("PADIX.INI"));
  EXPECT_EQ(back.port, 0);
  EXPECT_EQ(back.retard_port, -3);
  EXPECT_EQ(back.interval_lectura, 250);
  EXPECT_FALSE(back.so);
  EXPECT_NE(dir.read("PADIX.INI").find("RetardPort=-3\r\nInterval= 250\r\nSo=No"), std::string::npos);

  c.port = 5;
  desa_configuracio(profiles, dir.file("PADIX.INI"), c);
  EXPECT_EQ(llegeix_configuracio(profiles, dir.file("PADIX.INI")).port, 5);
  EXPECT_NE(dir.read("PADIX.INI").find("Port=COM3"), std::string::npos);
}

TEST_F(ConfigFile, LanguageMenuWritesIdioma) {
  ASSERT_TRUE(desa_idioma(profiles, dir.file("PADIX.INI"), "ESPAÑOL"));
  EXPECT_EQ(llegeix_configuracio(profiles, dir.file("PADIX.INI")).idioma, "ESPAÑOL");
  desa_idioma(profiles, dir.file("PADIX.INI"), "CATALA");
  EXPECT_EQ(llegeix_configuracio(profiles, dir.file("PADIX.INI")).idioma, "CATALA");
}

TEST(PortNames, EveryCode) {
  const char* names[] = {"????", "LPT1", "LPT2", "COM1", "COM2", "COM3", "COM4", "USB", "????"};
  for (int code = 0; code <= 8; ++code) EXPECT_EQ(nom_port(code), names[code]) << code;
  EXPECT_EQ(nom_port(-1), "????");
  EXPECT_EQ(text_numero(0), " 0");
  EXPECT_EQ(text_numero(-12), "-12");
}

TEST(CommandLine, TheWholeArgumentTextIsThePath) {
  EXPECT_FALSE(llegeix_linia_ordres({}));
  EXPECT_FALSE(llegeix_linia_ordres({""}));
  const auto full = llegeix_linia_ordres({"/home/ana/plantilles/joc", "de", "colors.pxw"});
  ASSERT_TRUE(full);
  EXPECT_EQ(full->cami, "/home/ana/plantilles/joc de colors.pxw");
  EXPECT_EQ(full->carpeta, "/home/ana/plantilles");
  const auto windows = llegeix_linia_ordres({"\"C:\\PLANT\\JOC.PXW\""});
  ASSERT_TRUE(windows);
  EXPECT_EQ(windows->cami, "\"C:\\PLANT\\JOC.PXW\"");  // quotes kept
  EXPECT_EQ(windows->carpeta, "\"C:\\PLANT");
  const auto bare = llegeix_linia_ordres({"joc.pxw"});
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->carpeta, "");  // the program's folder stays
  EXPECT_EQ(llegeix_linia_ordres({"/joc.pxw"})->carpeta, "/");
  // From the folder the program was started in.
  const struct {
    const char* arg;
    const char* path;
    const char* folder;
  } relative[] = {
      {"plantilles/joc.pxw", "/home/ana/plantilles/joc.pxw", "/home/ana/plantilles"},
      {"joc.pxw", "/home/ana/joc.pxw", "/home/ana"},
      {"../joc.pxw", "/home/ana/../joc.pxw", "/home/ana/.."},
      {"/tmp/joc.pxw", "/tmp/joc.pxw", "/tmp"},
      {"C:\\PLANT\\JOC.PXW", "C:\\PLANT\\JOC.PXW", "C:\\PLANT"},
  };
  for (const auto& r : relative) {
    const auto o = llegeix_linia_ordres({r.arg}, "/home/ana");
    ASSERT_TRUE(o) << r.arg;
    EXPECT_EQ(o->cami, r.path);
    EXPECT_EQ(o->carpeta, r.folder);
  }
}

class Environment {
 public:
  Environment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~Environment() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PadixFolder, PortableCopyKeepsItsOwnFolder) {
  TempFolder exe;
  exe.write("PADIX.INI", "[Padix]\n");
  EXPECT_EQ(carpeta_padix(exe.path, "/nonexistent"), exe.path);
}

TEST(PadixFolder, OtherwiseTheUsersConfigFolderSeededWithoutOverwriting) {
  TempFolder exe, install, config;
  install.write("PADIX.INI", "[Padix]\nModel=NOVA\n");
  install.write("MACROS.INI", "[Inici]\n");
  fs::create_directories(install.file("icones"));
  fs::create_directories(config.file("padix"));
  config.write("padix/PADIX.INI", "[Padix]\nModel=GENIUS\n");
  Environment xdg("XDG_CONFIG_HOME", config.path);

  const std::string folder = carpeta_padix(exe.path, install.path);
  EXPECT_EQ(folder, config.file("padix"));
  EXPECT_EQ(config.read("padix/PADIX.INI"), "[Padix]\nModel=GENIUS\n");  // the user's own
  EXPECT_EQ(config.read("padix/MACROS.INI"), "[Inici]\n");               // seeded
  EXPECT_FALSE(fs::exists(config.file("padix/icones")));                // read from the install

  EXPECT_EQ(fitxer_instal_lacio(folder, install.path, "icones"), install.file("icones"));
}

TEST(SingleCopy, SecondLockIsRefusedUntilTheFirstGoes) {
  TempFolder runtime;
  Environment xdg("XDG_RUNTIME_DIR", runtime.path);
  auto first = std::make_unique<BloqueigInstancia>();
  EXPECT_EQ(first->adquireix(), BloqueigInstancia::Resultat::Primera);
  BloqueigInstancia second;
  EXPECT_EQ(second.adquireix(), BloqueigInstancia::Resultat::JaEnMarxa);
  first.reset();
  BloqueigInstancia third;
  EXPECT_EQ(third.adquireix(), BloqueigInstancia::Resultat::Primera);
}

TEST(SingleCopy, FallbackFolderMustBePrivate) {
  Environment xdg("XDG_RUNTIME_DIR", "");
  unsetenv("XDG_RUNTIME_DIR");
  const std::string dir = carpeta_execucio();
  ASSERT_EQ(dir, "/tmp/padix-" + std::to_string(getuid()));
  struct stat st {};
  ASSERT_EQ(lstat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);
}

}  // namespace
}  // namespace padix::run
