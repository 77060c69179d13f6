// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The text reader: its command line, and the real program reading files aloud.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include "media_env.h"
#include "reader_options.h"

extern char** environ;

namespace padix::reader {
namespace {

TEST(ReaderOptions, ReadsTheCommandLineThatTheProgramBuilds) {
  const struct {
    std::vector<std::string> args;
    std::string file;
    std::optional<int> language, speaker, speed;
  } cases[] = {
      // "sv.exe /F:" then the author's text, split at blanks by the process starter.
      {{"/F:/I:c", "/L:1", "/V:100", "/F:/home/ana/contes/conte.txt"}, "/home/ana/contes/conte.txt", 'c', 1, 100},
      {{"/F:/I:E", "/V:150", "/F:/home/ana/Els", "meus", "contes/u.txt"}, "/home/ana/Els meus contes/u.txt", 'e', {}, 150},
      // The form Padix starts it with: the file as one argument, blanks and all.
      {{"/I:c", "/L:2", "/V:90", "/F:/home/ana/Els meus contes/u.txt"}, "/home/ana/Els meus contes/u.txt", 'c', 2, 90},
      {{"/F:C:\\DOCS\\CONTE.TXT"}, "C:\\DOCS\\CONTE.TXT", {}, {}, {}},
      {{"/f:a.txt", "/l:2"}, "a.txt", {}, 2, {}},
      {{"/I:101", "/F:a.txt"}, "a.txt", 101, {}, {}},
      // A path holding "/X:" inside a name is not an option.
      {{"/F:/tmp/V:1/a.txt"}, "/tmp/V:1/a.txt", {}, {}, {}},
      {{"/I:c", "/L:1"}, "", 'c', 1, {}},
      {{}, "", {}, {}, {}},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const Options o = parse_options(c.args);
    EXPECT_EQ(o.file, c.file);
    EXPECT_EQ(o.language, c.language);
    EXPECT_EQ(o.speaker, c.speaker);
    EXPECT_EQ(o.speed, c.speed);
  }
}

class ReaderProgram : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  std::string path(const std::string& name) const {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
  }

  // Runs padix-reader with the arguments; its exit code, and the samples it spoke.
  int run(const std::vector<std::string>& args, std::size_t* samples) {
    const std::string capture = path("capture" + std::to_string(++runs_) + ".raw");
    test_audio::ScopedEnv hook("PADIX_SPEECH_CAPTURE", capture);
    const std::string program = std::string(PADIX_BIN_DIR) + "/padix-reader";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    *samples = test_audio::file_size(capture) / 2;
    return WEXITSTATUS(status);
  }

  QTemporaryDir dir_;
  int runs_ = 0;
};

TEST_F(ReaderProgram, ReadsAWindows1252FileAloudAndFinishes) {
  const std::string folder = path("Els meus contes");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
  // "L'àvia i el nen van al camp. Després tornen a casa." in Windows-1252.
  std::ofstream(folder + "/Conte.txt", std::ios::binary)
      << "L'\xe0via i el nen van al camp. Despr\xe9s tornen a casa.";
  std::size_t normal = 0;
  std::size_t fast = 0;
  // The name in another case, as a template from Windows may write it.
  EXPECT_EQ(run({"/F:/I:c", "/L:1", "/V:100", "/F:" + path("Els"), "meus", "contes/CONTE.TXT"}, &normal), 0);
  EXPECT_GT(normal, 22050u);
  EXPECT_EQ(run({"/F:/I:c", "/L:2", "/V:200", "/F:" + folder + "/Conte.txt"}, &fast), 0);
  EXPECT_GT(fast, 11025u);
  EXPECT_LT(fast, normal * 3 / 4);
}

TEST_F(ReaderProgram, AMissingFileOrNoFileEndsWithAnErrorAndNoSpeech) {
  std::size_t samples = 0;
  EXPECT_EQ(run({"/F:/I:c", "/F:" + path("missing.txt")}, &samples), 1);
  EXPECT_EQ(samples, 0u);
  EXPECT_EQ(run({"/I:c", "/V:100"}, &samples), 1);
  EXPECT_EQ(run({"/F:" + dir_.path().toStdString()}, &samples), 1);
  EXPECT_EQ(samples, 0u);
}

}  // namespace
}  // namespace padix::reader
