// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The save-as command in real folders; a temporary folder stands for drive C:.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "common/path_resolver.h"
#include "common/text.h"
#include "files/pxw_format.h"
#include "i18n/messages.h"
#include "platform/file_io.h"
#include "platform/fake/fake_services.h"
#include "unit/files/file_fixture.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using testing::read_all;
using testing::write_all;

class SaveAs : public ::testing::Test {
 protected:
  void SetUp() override {
    docs_ = drive.path() / "Documents";
    ::setenv("XDG_DOCUMENTS_DIR", docs_.c_str(), 1);
    f.fp.paths.set_drive('C', drive.str());
    set_language("CATALA");
  }

  bool save_as(const std::string& name) {
    f.fp.dialogs.file_answers.push_back(name);
    return desa_com(f.ctx);
  }
  std::string on_c(const std::string& rel) const { return drive / rel; }
  void nova_plantilla_per_prova() {
    f.model.nova_plantilla();
    f.ctx.disk.reset();
  }
  fs::path docs_;

  testing::TempDir drive;
  testing::FileFixture f;
};

// The name as the teacher typed it, case and dots kept, with the extension in lower case; the
// title shows the file, not its folder.
TEST_F(SaveAs, KeepsTheTypedNameWithTheExtensionInLowerCase) {
  fs::create_directories(on_c("Plantilles"));
  f.model.t.areas.resize(1);
  f.model.t.modified = true;
  ASSERT_TRUE(save_as("C:\\plantilles\\Joc.PXW"));
  EXPECT_TRUE(fs::exists(on_c("Plantilles/Joc.pxw")));
  EXPECT_EQ(f.model.t.fileName, "C:\\plantilles\\Joc.pxw");
  EXPECT_EQ(f.model.t.folder, "C:\\plantilles");
  EXPECT_FALSE(f.model.t.modified);
  EXPECT_EQ(f.window.titles.back(), "Padix - Joc.pxw");
  EXPECT_EQ(f.window.aux_hidden, 1);
  const auto& req = f.fp.dialogs.file_requests.back();
  EXPECT_EQ(req.title, "Enregistrar el fitxer de plantilla");
  EXPECT_EQ(req.filter, "Teclat pantalla Windows (*.pxw)|*.pxw");
  EXPECT_EQ(req.initial_name, "") << "(Sense Nom) is not proposed";
}

TEST_F(SaveAs, FolderWithADotKeepsItsName) {
  fs::create_directories(on_c("MEUS.DOCS"));
  ASSERT_TRUE(save_as("C:\\MEUS.DOCS\\JOC.PXW"));
  EXPECT_TRUE(fs::exists(on_c("MEUS.DOCS/JOC.pxw")));
  EXPECT_EQ(f.model.t.fileName, "C:\\MEUS.DOCS\\JOC.pxw");
  // A dot in the name itself is part of the name.
  ASSERT_TRUE(save_as("C:\\MEUS.DOCS\\tema 1.2"));
  EXPECT_TRUE(fs::exists(on_c("MEUS.DOCS/tema 1.2.pxw")));
  ASSERT_TRUE(save_as("C:\\MEUS.DOCS\\notes.txt"));
  EXPECT_TRUE(fs::exists(on_c("MEUS.DOCS/notes.txt.pxw")));
}

TEST_F(SaveAs, CoverIsCopiedUnderTheTemplatesName) {
  write_all(on_c("VELL/FONS.BMP"), "BMfons");
  fs::create_directories(on_c("NOU"));
  f.model.t.folder = "C:\\VELL";
  f.model.t.fileName = "C:\\VELL\\VELL.PXW";
  f.model.t.coverPicture = "FONS.BMP";
  ASSERT_TRUE(save_as("C:\\NOU\\JOC.PXW"));
  EXPECT_EQ(read_all(on_c("NOU/JOC.BMP")), "BMfons");
  EXPECT_EQ(f.model.t.coverPicture, "JOC.BMP");
  EXPECT_TRUE(fs::exists(on_c("VELL/FONS.BMP")));
  EXPECT_NE(read_all(on_c("NOU/JOC.pxw")).find("\r\nJOC.BMP\r\n"), std::string::npos);
}

TEST_F(SaveAs, MissingCoverIsReportedAndTheTemplateStillSaved) {
  fs::create_directories(on_c("NOU"));
  f.model.t.folder = "C:\\VELL";
  f.model.t.coverPicture = "FONS.BMP";
  ASSERT_TRUE(save_as("C:\\NOU\\JOC.PXW"));
  EXPECT_TRUE(fs::exists(on_c("NOU/JOC.pxw")));
  ASSERT_EQ(f.box_texts().size(), 1u);
  EXPECT_NE(f.box_texts()[0].find("FONS.BMP"), std::string::npos);
  EXPECT_EQ(f.model.t.coverPicture, "FONS.BMP");
}

TEST_F(SaveAs, CommandsAreRebasedOnlyWhenTheirFileExists) {
  write_all(on_c("A/SO.WAV"), "RIFF");
  write_all(on_c("A/DINS/PEÇA.TXT"), "x");
  fs::create_directories(on_c("B"));
  f.model.t.folder = "C:\\A";
  AreaRecord a;
  a.text = "{|sona so.wav}x{|sona falta.wav}{|Llegeix 3 /F:dins\\peça.txt}{|Pagina 2}{|sona";
  a.clipFile = "so.wav";
  a.auxPath = "falta.wav";
  f.model.t.areas.push_back(a);
  f.model.t.startFile = "C:\\A\\SO.WAV";
  ASSERT_TRUE(save_as("C:\\B\\JOC.PXW"));
  const AreaRecord& r = f.model.t.area(1);
  EXPECT_EQ(r.text,
            "{|SONA C:\\A\\SO.WAV}x{|sona falta.wav}{|LLEGEIX 3 /F:C:\\A\\DINS\\PEÇA.TXT}"
            "{|Pagina 2}{|sona");
  EXPECT_EQ(r.clipFile, "C:\\A\\so.wav");
  EXPECT_EQ(r.auxPath, "falta.wav");
  EXPECT_EQ(f.model.t.startFile, "C:\\A\\SO.WAV");
}

TEST_F(SaveAs, FilesOfTheNewFolderBecomeRelative) {
  write_all(on_c("B/SO.WAV"), "RIFF");
  f.model.t.folder = "C:\\A";
  f.model.t.startFile = "c:\\b\\so.wav";
  f.model.t.docFile = "C:\\BB\\DOC.TXT";
  ASSERT_TRUE(save_as("C:\\B\\JOC.PXW"));
  EXPECT_EQ(f.model.t.startFile, "so.wav");
  EXPECT_EQ(f.model.t.docFile, "C:\\BB\\DOC.TXT");
}

TEST_F(SaveAs, WindowsTemplateSavedBesideItselfKeepsRelativeNames) {
  // Opened through drive C: (the folder as on disk becomes the template's folder), saved under
  // another name in the same folder written with the drive letter.
  const std::string src = std::string(PADIX_FIXTURES) + "/windows_folder/Plantilles";
  fs::copy(src, on_c("Plantilles"), fs::copy_options::recursive);
  FitxerLlegeix(f.ctx, "C:\\PLANTILLES\\JOC.PXW");
  ASSERT_TRUE(f.fp.dialogs.boxes.empty());
  ASSERT_TRUE(save_as("C:\\PLANTILLES\\JOC2.PXW"));
  EXPECT_EQ(f.model.t.coverPicture, "JOC2.BMP");
  EXPECT_TRUE(fs::exists(on_c("Plantilles/JOC2.BMP")));
  EXPECT_EQ(f.model.t.startFile, "SONS\\TEXT.TXT");
  EXPECT_EQ(f.model.t.area(1).text, "{|SONA C:\\PLANTILLES\\SONS\\HOLA.WAV}");
  EXPECT_EQ(f.model.t.area(2).text, "{|Enganxa sons/TEXT.TXT}^v");
}

TEST_F(SaveAs, CancelAndNoNameSaveNothing) {
  f.model.t.folder = "C:\\A";
  f.model.t.modified = true;
  f.fp.dialogs.file_answers.push_back(std::nullopt);
  EXPECT_FALSE(desa_com(f.ctx));
  EXPECT_FALSE(save_as(""));
  EXPECT_FALSE(save_as("C:\\A\\"));
  EXPECT_TRUE(f.fp.dialogs.boxes.empty());
  EXPECT_EQ(f.model.t.folder, "C:\\A") << "a refused name leaves the folder as it was";
  EXPECT_TRUE(f.model.t.modified);
  for (const auto& e : fs::recursive_directory_iterator(drive.path()))
    EXPECT_TRUE(e.is_directory()) << e.path() << " was written";
}

TEST_F(SaveAs, NameTypedWithoutExtensionGetsPxw) {
  fs::create_directories(on_c("A"));
  ASSERT_TRUE(save_as("C:\\A\\JOC"));
  EXPECT_TRUE(fs::exists(on_c("A/JOC.pxw")));
}

TEST_F(SaveAs, FailedWriteKeepsTheOldFileAndTheModel) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders: Unprivileged.SavingWithoutWritePermission runs this as an ordinary user";
  write_all(on_c("RO/JOC.pxw"), "old template");
  ::chmod(on_c("RO").c_str(), 0555);
  f.model.t.fileName = "C:\\ALTRE\\X.PXW";
  f.model.t.folder = "C:\\ALTRE";
  f.model.t.modified = true;
  EXPECT_FALSE(save_as("C:\\RO\\JOC.PXW"));
  ::chmod(on_c("RO").c_str(), 0755);
  EXPECT_EQ(read_all(on_c("RO/JOC.pxw")), "old template");
  ASSERT_EQ(f.box_texts().size(), 1u);
  EXPECT_NE(f.box_texts()[0].find("permís"), std::string::npos) << f.box_texts()[0];
  EXPECT_EQ(f.model.t.fileName, "C:\\ALTRE\\X.PXW");
  EXPECT_TRUE(f.model.t.modified);
}

TEST_F(SaveAs, WriteFailingHalfwayKeepsTheOldFile) {
  // A file-size limit makes the write fail part way, as a full disk would.
  write_all(on_c("A/JOC.pxw"), "old template");
  for (int k = 0; k < 200; ++k) f.model.t.areas.push_back(AreaRecord{});
  f.model.t.modified = true;
  struct rlimit old_limit {};
  ::getrlimit(RLIMIT_FSIZE, &old_limit);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  small.rlim_cur = 512;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = save_as("C:\\A\\JOC.PXW");
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(read_all(on_c("A/JOC.pxw")), "old template");
  ASSERT_EQ(f.box_texts().size(), 1u);
  EXPECT_NE(f.box_texts()[0].find("El fitxer anterior no s'ha modificat"), std::string::npos);
  EXPECT_EQ(f.model.t.fileName, kUntitled);
  EXPECT_TRUE(f.model.t.modified);
  std::size_t leftovers = 0;
  for (const auto& e : fs::directory_iterator(on_c("A"))) leftovers += e.path().filename() != "JOC.pxw";
  EXPECT_EQ(leftovers, 0u) << "the temporary file is removed";
}

// A save killed half way (here by a file-size limit, as a full disk or a crash would) leaves its
// temporary file behind; the next save of the same template removes it, but never one that a
// save still in progress holds.
TEST_F(SaveAs, NextSaveRemovesTheTemporaryAnInterruptedSaveLeft) {
  fs::create_directories(on_c("A"));
  const std::string target = on_c("A/JOC.pxw");
  const std::string big(1 << 20, 'x');
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    struct rlimit small {};
    small.rlim_cur = small.rlim_max = 64 << 10;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, SIG_DFL);
    platform::replace_file_contents(target, big);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not interrupted";
  auto leftovers = [&] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(on_c("A")))
      if (e.path().filename() != "JOC.pxw") names.push_back(e.path().filename().string());
    return names;
  };
  ASSERT_EQ(leftovers().size(), 1u);
  EXPECT_EQ(leftovers()[0].rfind(".JOC.pxw.", 0), 0u) << leftovers()[0];

  // Another save of the same file, still writing: its temporary is locked.
  const std::string busy = on_c("A/.JOC.pxw.Ab12Cd");
  write_all(busy, "half");
  const int busy_fd = ::open(busy.c_str(), O_RDWR);
  ASSERT_GE(busy_fd, 0);
  ASSERT_EQ(::flock(busy_fd, LOCK_EX), 0);
  // Files that only look alike stay.
  write_all(on_c("A/.JOC.pxw.bak"), "mine");
  write_all(on_c("A/.ALTRE.pxw.Ab12Cd"), "other");

  f.model.t.areas.resize(1);
  ASSERT_TRUE(save_as("C:\\A\\JOC.PXW"));
  ::close(busy_fd);
  std::vector<std::string> left = leftovers();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".ALTRE.pxw.Ab12Cd", ".JOC.pxw.Ab12Cd", ".JOC.pxw.bak"}));
  EXPECT_NE(read_all(target).find(" 1 \r\n"), std::string::npos);
}

TEST_F(SaveAs, UnsavableCharacterIsNamedAndNothingChanges) {
  write_all(on_c("A/JOC.pxw"), "old template");
  AreaRecord a;
  a.text = "\xE2\x86\x92";  // U+2192
  f.model.t.areas.push_back(a);
  f.model.t.modified = true;
  EXPECT_FALSE(save_as("C:\\A\\JOC.PXW"));
  EXPECT_EQ(read_all(on_c("A/JOC.pxw")), "old template");
  ASSERT_EQ(f.box_texts().size(), 1u);
  EXPECT_NE(f.box_texts()[0].find("U+2192"), std::string::npos);
  EXPECT_EQ(f.model.t.fileName, kUntitled);
  EXPECT_TRUE(f.model.t.modified);
}

TEST_F(SaveAs, SaveChangesPromptRunsSaveAsOnYes) {
  fs::create_directories(on_c("A"));
  f.fp.dialogs.answers.push_back(platform::MessageResult::No);
  EXPECT_FALSE(pregunta_desar(f.ctx));
  EXPECT_TRUE(f.fp.dialogs.file_requests.empty());
  ASSERT_EQ(f.fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(f.fp.dialogs.boxes[0].text, missatge(Msg::AskSaveChanges));
  EXPECT_EQ(f.fp.dialogs.boxes[0].title, "Padix");
  EXPECT_EQ(f.fp.dialogs.boxes[0].buttons, platform::MessageButtons::YesNo);

  f.fp.dialogs.answers.push_back(platform::MessageResult::Yes);
  f.fp.dialogs.file_answers.push_back("C:\\A\\DESAT.PXW");
  EXPECT_TRUE(pregunta_desar(f.ctx));
  EXPECT_TRUE(fs::exists(on_c("A/DESAT.pxw")));
}

// "Desar" writes the file that was opened, or last saved, in place: no dialog, no copy elsewhere,
// names inside left as they were.
TEST_F(SaveAs, SaveWritesTheOpenedFileInPlace) {
  write_all(on_c("Escola/so.wav"), "RIFF");
  Template orig;
  AreaRecord a;
  a.text = "{|Sona so.wav}hola";
  orig.areas.push_back(a);
  write_all(on_c("Escola/Tema 1.2.pxw"), *plantilla_a_bytes(orig));
  f.fp.dialogs.file_answers.push_back(on_c("Escola/Tema 1.2.pxw"));
  obre_plantilla(f.ctx);
  f.model.t.area(1).x1 = 30;
  f.model.t.modified = true;
  const std::size_t dialogs = f.fp.dialogs.file_requests.size();
  ASSERT_TRUE(desa(f.ctx));
  EXPECT_EQ(f.fp.dialogs.file_requests.size(), dialogs) << "no dialog";
  Template back;
  platform::fake::FakeBeep beep;
  TemplateModel m(beep);
  ASSERT_EQ(llegeix_pxw(m, read_all(on_c("Escola/Tema 1.2.pxw"))).version, 2);
  EXPECT_EQ(m.t.area(1).x1, 30);
  EXPECT_EQ(m.t.area(1).text, "{|Sona so.wav}hola") << "relative names stay relative";
  EXPECT_FALSE(f.model.t.modified);
  // After a save-as, the next save goes to the new file.
  ASSERT_TRUE(save_as(on_c("Escola/Còpia")));
  f.model.t.area(1).x1 = 40;
  ASSERT_TRUE(desa(f.ctx));
  m.nova_plantilla();
  ASSERT_EQ(llegeix_pxw(m, read_all(on_c("Escola/Còpia.pxw"))).version, 2);
  EXPECT_EQ(m.t.area(1).x1, 40);
  // A new template has no file: save asks, starting in the user's template folder.
  nova_plantilla_per_prova();
  f.fp.dialogs.file_answers.push_back(std::nullopt);
  EXPECT_FALSE(desa(f.ctx));
  EXPECT_EQ(f.fp.dialogs.file_requests.back().initial_folder, docs_ / "Plantilles Padix");
  EXPECT_TRUE(fs::is_directory(docs_ / "Plantilles Padix"));
}

// Two editors on one file: the second save sees the first one's and asks; a read-only file is
// never replaced.
TEST_F(SaveAs, ChangedOnDiskAsksAndReadOnlyIsNotReplaced) {
  write_all(on_c("A/Joc.pxw"), *plantilla_a_bytes(Template{}));
  f.fp.dialogs.file_answers.push_back(on_c("A/Joc.pxw"));
  obre_plantilla(f.ctx);
  f.model.t.areas.resize(1);
  const std::string other = "someone else's save";
  write_all(on_c("A/Joc.pxw"), other);
  f.fp.dialogs.answers.push_back(platform::MessageResult::Cancel);  // third answer: save as
  f.fp.dialogs.file_answers.push_back(std::nullopt);
  EXPECT_FALSE(desa(f.ctx));
  EXPECT_EQ(read_all(on_c("A/Joc.pxw")), other);
  EXPECT_NE(f.box_texts().back().find("ha canviat al disc"), std::string::npos);
  f.fp.dialogs.answers.push_back(platform::MessageResult::No);  // second: overwrite
  EXPECT_TRUE(desa(f.ctx));
  EXPECT_NE(read_all(on_c("A/Joc.pxw")), other);
  const std::size_t boxes = f.fp.dialogs.boxes.size();
  EXPECT_TRUE(desa(f.ctx)) << "our own save is no change on disk";
  EXPECT_EQ(f.fp.dialogs.boxes.size(), boxes);

  ::chmod(on_c("A/Joc.pxw").c_str(), 0444);
  const std::string before = read_all(on_c("A/Joc.pxw"));
  f.model.t.areas.resize(2);
  f.fp.dialogs.answers.push_back(platform::MessageResult::No);
  EXPECT_FALSE(desa(f.ctx));
  EXPECT_EQ(read_all(on_c("A/Joc.pxw")), before);
  EXPECT_NE(f.box_texts().back().find("permís d'escriptura"), std::string::npos);
  EXPECT_FALSE(save_as(on_c("A/Joc.pxw"))) << "nor through save-as";
  EXPECT_EQ(read_all(on_c("A/Joc.pxw")), before);
  ::chmod(on_c("A/Joc.pxw").c_str(), 0644);
}

TEST_F(SaveAs, OpenCommandReadsTheChosenFileUnderItsOwnName) {
  write_all(on_c("Plant/Joc.pxw"), *plantilla_a_bytes(Template{}));
  f.fp.dialogs.file_answers.push_back(on_c("Plant/Joc.pxw"));
  obre_plantilla(f.ctx);
  EXPECT_TRUE(f.fp.dialogs.boxes.empty());
  EXPECT_EQ(f.model.t.fileName, on_c("Plant/Joc.pxw"));
  EXPECT_EQ(f.model.t.folder, on_c("Plant"));
  const auto& req = f.fp.dialogs.file_requests.back();
  EXPECT_EQ(req.title, "Carregar el fitxer de plantilla");
  EXPECT_EQ(req.filter, "Tauleta Windows (*.pxw)|*.pxw|Tauleta MS-DOS (*.pxd)|*.pxd");

  f.fp.dialogs.file_answers.push_back("C:\\A");
  f.model.t.areas.resize(1);
  obre_plantilla(f.ctx);
  EXPECT_EQ(f.model.t.areaCount(), 1) << "a name shorter than 5 characters opens nothing";
}

}  // namespace
}  // namespace padix
