// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The REG command over the real .reg store, and the store's file format.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "actions/commands/registry_command.h"
#include "files/registry_store.h"
#include "actions/engine.h"
#include "common/failure.h"
#include "platform/fake/fake_platform.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using platform::RegistryValue;
using platform::RegStore;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class Store : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() /
                 ("padix-registry-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path user_file = dir / "registry" / "HKEY_CURRENT_USER.reg";
  fs::path machine_file = dir / "HKEY_LOCAL_MACHINE.reg";
  RegStore store{user_file.string(), machine_file.string()};

  Store() {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Store() override { fs::remove_all(dir); }

  void write(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::string user() { return slurp(user_file); }
  // Writes through the REG command's own path.
  bool reg(const std::string& line) {
    const auto l = parse_reg_line(line);
    if (!l) return false;
    return escriu_registre(store, l->root, l->key, l->name, l->data);
  }
};

TEST(RegLine, SplitsAtTheThreeSeparators) {
  const auto l = parse_reg_line("[HKEY_CURRENT_USER\\Software\\Xyz]Color=dword:000000ff");
  ASSERT_TRUE(l);
  EXPECT_EQ(l->root, "HKEY_CURRENT_USER");
  EXPECT_EQ(l->key, "Software\\Xyz");
  EXPECT_EQ(l->name, "Color");
  EXPECT_EQ(l->data, "dword:000000ff");

  const auto d = parse_reg_line("[HKEY_USERS\\A]=x=y]");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->name, "");
  EXPECT_EQ(d->data, "x=y]");

  for (const char* bad : {"", "[HKEY_CURRENT_USER]a=b", "[HKEY_CURRENT_USER\\A=b", "[HKEY_CURRENT_USER\\A]b",
                          "\\A]b=c"})
    EXPECT_FALSE(parse_reg_line(bad)) << bad;
}

TEST_F(Store, DataFormsWithTheirBytesOnDisk) {
  ASSERT_TRUE(reg("[HKEY_CURRENT_USER\\Software\\Xyz]=base"));  // creates the key
  struct Case {
    const char* line;
    const char* file_line;
  };
  const Case cases[] = {
      {"Color=dword:000000ff", "\"Color\"=dword:000000ff"},
      {"Short=dword:ff", "\"Short\"=dword:ff000000"},  // missing pairs count as 0
      {"Title=Adéu", "\"Title\"=\"Ad\xE9u\""},
      {"Quote=he said \"x\" \\ y", "\"Quote\"=\"he said \\\"x\\\" \\\\ y\""},
      {"Bin=hex:01,FF,0, a", "\"Bin\"=hex:01,ff,00,0a"},
      {"Empty=hex:", "\"Empty\"=hex:"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(reg(std::string("[HKEY_CURRENT_USER\\Software\\Xyz]") + c.line)) << c.line;
    EXPECT_NE(user().find(std::string(c.file_line) + "\r\n"), std::string::npos) << c.line;
  }
  const auto v = store.read_value("HKEY_CURRENT_USER", "software\\XYZ", "color");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->type, RegistryValue::Type::Dword);
  EXPECT_EQ(v->dword, 0xFFu);  // bytes FF 00 00 00
  // Parent keys are listed too, as an export lists them.
  EXPECT_EQ(user().rfind("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Xyz]\r\n@=\"base\"\r\n", 0),
            0u);
}

TEST_F(Store, DefaultValueIsAlwaysAString) {
  ASSERT_TRUE(reg("[HKEY_CURRENT_USER\\Nou\\Clau]=dword:000000ff"));
  EXPECT_NE(user().find("[HKEY_CURRENT_USER\\Nou\\Clau]\r\n@=hex(1):ff,00,00,00\r\n"),
            std::string::npos);
  EXPECT_EQ(llegeix_registre(store, "HKEY_CURRENT_USER", "Nou\\Clau", ""),
            std::string("\xC3\xBF\0\0\0\0", 6));
  ASSERT_TRUE(reg("[HKEY_CURRENT_USER\\Nou]=hex:41,42"));
  EXPECT_EQ(llegeix_registre(store, "HKEY_CURRENT_USER", "Nou", ""), std::string("AB\0", 3));
}

TEST_F(Store, WritesNothingForUnknownFormsRootsAndKeys) {
  ASSERT_TRUE(reg("[HKEY_CURRENT_USER\\A]=x"));
  const std::string before = user();
  for (const char* line : {"[HKEY_CURRENT_USER\\A]Path=C:\\Windows",  // a ":" without a known prefix
                           "[HKEY_CURRENT_USER\\A]X=hex:100",
                           "[HKEY_CURRENT_USER\\A]X=hex(2):41",
                           "[HKEY_CURRENT_USER\\A]X=中",            // not Windows-1252
                           "[HKEY_CURRENT_USER\\B]X=1",             // named value, no such key
                           "[HKEY_CLASSES_ROOT\\A]X=1", "[\\A]X=1",
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE]X=1"})    // the installation's, read only
    EXPECT_FALSE(reg(line)) << line;
  EXPECT_EQ(user(), before);
  EXPECT_FALSE(fs::exists(machine_file));
  EXPECT_TRUE(reg("[hkey_current_user\\a]X=1"));  // roots and keys without regard to case
  EXPECT_NE(user().find("[HKEY_CURRENT_USER\\A]\r\n@=\"x\"\r\n\"X\"=\"1\"\r\n"), std::string::npos);
}

TEST_F(Store, OtherRootsLiveBesideTheUserFile) {
  ASSERT_TRUE(reg("[HKEY_USERS\\.DEFAULT]=d"));
  ASSERT_TRUE(reg("[HKEY_CURRENT_CONFIG\\Display]=c"));
  EXPECT_TRUE(fs::exists(dir / "registry" / "HKEY_USERS.reg"));
  EXPECT_TRUE(fs::exists(dir / "registry" / "HKEY_CURRENT_CONFIG.reg"));
  EXPECT_FALSE(fs::exists(user_file));
}

TEST_F(Store, ReadsReturnTheTerminatingZero) {
  write(machine_file,
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\X]\r\n\"S\"=\"valor\"\r\n"
        "\"D\"=dword:00000010\r\n\"Long\"=\"" + std::string(2000, 'a') + "\"\r\n"
        "\"Fits\"=\"" + std::string(1999, 'b') + "\"\r\n");
  EXPECT_EQ(llegeix_registre(store, "hkey_local_machine", "software\\x", "s"), std::string("valor\0", 6));
  EXPECT_EQ(llegeix_registre(store, "HKEY_LOCAL_MACHINE", "SOFTWARE\\X", "D"), "");
  EXPECT_EQ(llegeix_registre(store, "HKEY_LOCAL_MACHINE", "SOFTWARE\\X", "Long"), "");
  EXPECT_EQ(llegeix_registre(store, "HKEY_LOCAL_MACHINE", "SOFTWARE\\X", "Fits").size(), 2000u);
  EXPECT_EQ(llegeix_registre(store, "HKEY_LOCAL_MACHINE", "SOFTWARE\\X", "Cap"), "");
  EXPECT_EQ(llegeix_registre(store, "HKEY_LOCAL_MACHINE", "SOFTWARE\\Y", "S"), "");
  EXPECT_EQ(llegeix_registre(store, "HKEY_BOGUS", "SOFTWARE\\X", "S"), "");
}

TEST_F(Store, SubkeysInEnumerationOrder) {
  write(machine_file,
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Zeta]\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\alfa\\deep]\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Beta]\r\n");
  EXPECT_EQ(llegeix_subclaus(store, "HKEY_LOCAL_MACHINE", "SOFTWARE\\"), "alfa\rBeta\rZeta\r");
  EXPECT_EQ(llegeix_subclaus(store, "HKEY_LOCAL_MACHINE", "SOFTWARE\\Zeta"), "");
  EXPECT_EQ(llegeix_subclaus(store, "HKEY_LOCAL_MACHINE", "SOFTWARE\\Nothing"), "");
  EXPECT_EQ(llegeix_subclaus(store, "HKEY_LOCAL_MACHINE", ""), "SOFTWARE\r");
}

TEST(InstalledStore, HoldsTheSpeechEngineKey) {
  RegStore store("/nonexistent/HKEY_CURRENT_USER.reg",
                 PADIX_SOURCE_DIR "/data/registry/HKEY_LOCAL_MACHINE.reg");
  EXPECT_EQ(llegeix_subclaus(store, "HKEY_LOCAL_MACHINE", "SOFTWARE\\UPC\\"), "UPCTTSEngine\r");
}

TEST_F(Store, ForeignFilesAreReadWithTheirSyntax) {
  write(user_file,
        "REGEDIT4\n\n; exported\n[HKEY_CURRENT_USER\\App]\n\"Bin\"=hex:01,02,\\\n  03,04\n"
        "\"Gone\"=\"x\"\n\"Gone\"=-\n\"Multi\"=hex(7):41,00,00,00\n\"Dw\"=hex(4):10,00,00,00\n\n"
        "[HKEY_CURRENT_USER\\App\\Old]\n[-HKEY_CURRENT_USER\\App\\Old]\n");
  const auto bin = store.read_value("HKEY_CURRENT_USER", "App", "Bin");
  ASSERT_TRUE(bin);
  EXPECT_EQ(bin->bytes, std::string("\1\2\3\4", 4));
  EXPECT_FALSE(store.read_value("HKEY_CURRENT_USER", "App", "Gone"));
  const auto multi = store.read_value("HKEY_CURRENT_USER", "App", "Multi");
  ASSERT_TRUE(multi);
  EXPECT_EQ(multi->type, RegistryValue::Type::Raw);
  EXPECT_EQ(multi->raw_type, 7u);
  EXPECT_EQ(store.read_value("HKEY_CURRENT_USER", "App", "Dw")->dword, 16u);
  EXPECT_EQ(llegeix_subclaus(store, "HKEY_CURRENT_USER", "App"), "");
  // Written back, every value keeps its type.
  ASSERT_TRUE(reg("[HKEY_CURRENT_USER\\App]N=1"));
  EXPECT_NE(user().find("\"Bin\"=hex:01,02,03,04\r\n\"Multi\"=hex(7):41,00,00,00\r\n\"Dw\"=dword:00000010\r\n"),
            std::string::npos);
}

TEST_F(Store, RoundTripOfEveryValueType) {
  platform::RegTree t;
  t.root = "HKEY_CURRENT_USER";
  auto* k = t.top.find("Software\\Prova", true);
  RegistryValue s;
  s.text = "línia 1\r\nlínia 2 \"\\\"";
  RegistryValue d;
  d.type = RegistryValue::Type::Dword;
  d.dword = 0xDEADBEEF;
  RegistryValue b;
  b.type = RegistryValue::Type::Binary;
  b.bytes = std::string("\0\xFF", 2);
  RegistryValue r;
  r.type = RegistryValue::Type::Raw;
  r.raw_type = 2;
  r.bytes = "%X%";
  k->values = {{"", s}, {"Dw", d}, {"Bin", b}, {"Exp", r}};
  const auto text = t.serialise();
  ASSERT_TRUE(text);
  const auto back = platform::RegTree::parse(*text, "HKEY_CURRENT_USER");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->serialise(), text);
  auto* k2 = const_cast<platform::RegTree&>(*back).top.find("software\\prova", false);
  ASSERT_NE(k2, nullptr);
  EXPECT_EQ(k2->value("")->text, s.text);
  EXPECT_EQ(k2->value("dw")->dword, 0xDEADBEEFu);
  EXPECT_EQ(k2->value("BIN")->bytes, b.bytes);
  EXPECT_EQ(k2->value("Exp")->bytes, "%X%");
}

// The files a damaged store was set aside as, with what they hold.
std::vector<std::pair<std::string, std::string>> set_aside(const fs::path& folder) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("HKEY_CURRENT_USER.reg.") && name.ends_with(".malmes"))
      out.emplace_back(name, slurp(entry.path()));
  }
  return out;
}

TEST_F(Store, AFileThatCannotBeReadIsSetAsideAndANewOneStarted) {
  // A line the store does not understand, a section of another root, a broken section.
  for (const std::string& odd : {std::string("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"x\"=weird:1\r\n"),
                                std::string("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\A]\r\n"),
                                std::string("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Evil\r\n[HKEY_LOCAL_MACHINE\\Boom]\r\n@=\"x\"\r\n")}) {
    SCOPED_TRACE(odd);
    fs::remove_all(user_file.parent_path());
    write(user_file, odd);
    std::vector<std::string> told;
    store.on_set_aside = [&](const std::string& file, const std::string& aside) {
      told.push_back(file + " -> " + aside);
    };
    EXPECT_TRUE(reg("[HKEY_CURRENT_USER\\A]=y"));
    EXPECT_EQ(user(), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n@=\"y\"\r\n\r\n");
    const auto aside = set_aside(user_file.parent_path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].second, odd) << "the old file's bytes were not kept";
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(aside[0].first), std::string::npos);
    // Later writes go on as usual.
    EXPECT_TRUE(reg("[HKEY_CURRENT_USER\\B]=z"));
    EXPECT_EQ(set_aside(user_file.parent_path()).size(), 1u);
  }
}

TEST_F(Store, NamesWithControlCharactersAreRefusedAndTheStoreStaysReadable) {
  ASSERT_TRUE(reg("[HKEY_CURRENT_USER\\A]=y"));
  const std::string good = user();
  RegistryValue v;
  v.text = "x";
  for (const auto& [key, name] : {std::pair<std::string, std::string>{"Evil\r\n[HKEY_LOCAL_MACHINE\\Boom", ""},
                                  {"A", "n\r\n[HKEY_CURRENT_USER\\C]"},
                                  {"Tab\tKey", ""},
                                  {"A", std::string("z\0", 2)}}) {
    EXPECT_FALSE(store.write_value("HKEY_CURRENT_USER", key, name, v)) << key << "|" << name;
    EXPECT_EQ(user(), good);
  }
  EXPECT_TRUE(reg("[HKEY_CURRENT_USER\\B]=z"));
  EXPECT_TRUE(set_aside(user_file.parent_path()).empty());
}

TEST_F(Store, TheRegCommandRefusesAControlCharacterWithAFailure) {
  platform::fake::FakePlatform fp;
  platform::Platform p{fp.keys,     fp.pointer, fp.clipboard, fp.pictures, fp.processes,
                       fp.sound,    fp.speech,  fp.joystick,  fp.serial,   fp.capture,
                       fp.profiles, store,      fp.dialogs,   fp.clock,    fp.beep, fp.paths};
  TemplateModel model{fp.beep};
  Engine e{p, model};
  ASSERT_TRUE(reg("[HKEY_CURRENT_USER\\A]=y"));
  const std::string good = user();
  try {
    ordre_reg(e, "[HKEY_CURRENT_USER\\Evil\r\n[HKEY_LOCAL_MACHINE\\Boom]=x");
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code(), fail::invalid_argument);
  }
  EXPECT_EQ(user(), good);
  // Anything else the command cannot use is still left silently.
  EXPECT_NO_THROW(ordre_reg(e, "[HKEY_NOWHERE\\A]=x"));
}

TEST_F(Store, AFailedWriteLeavesTheStoreAsItWas) {
  // A value Windows-1252 cannot hold, written directly, is refused whole.
  fs::remove(user_file);
  ASSERT_TRUE(reg("[HKEY_CURRENT_USER\\A]=y"));
  const std::string good = user();
  RegistryValue v;
  v.text = "日本";
  EXPECT_FALSE(store.write_value("HKEY_CURRENT_USER", "A", "J", v));
  EXPECT_EQ(user(), good);
  // No temporary files are left behind.
  for (const auto& entry : fs::directory_iterator(user_file.parent_path()))
    EXPECT_EQ(entry.path().filename(), "HKEY_CURRENT_USER.reg");
}

TEST_F(Store, UnwritableFolderRefusesTheWrite) {
  // The user's registry folder is a plain file: nothing can be created there.
  RegStore blocked((dir / "plain" / "HKEY_CURRENT_USER.reg").string(), machine_file.string());
  write(dir / "plain", "not a folder");
  EXPECT_FALSE(escriu_registre(blocked, "HKEY_CURRENT_USER", "A", "", "x"));
  EXPECT_EQ(slurp(dir / "plain"), "not a folder");
}

}  // namespace
}  // namespace padix
