// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The Qt clipboard backend on a real X server, read back by another client (xclip).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QGuiApplication>
#include <QImage>

#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_picture.h"
#include "x11/support/x11_harness.h"

namespace padix {
namespace {

namespace xt = x11test;

QGuiApplication& app() {
  xt::session();
  static int argc = 1;
  static char name[] = "padix-clipboard-test";
  static char* argv[] = {name, nullptr};
  static QGuiApplication a(argc, argv);
  return a;
}

// Runs xclip with these arguments and returns what it printed. Qt serves the selection from
// this process, so events are processed while xclip waits for it.
std::string xclip(const std::vector<std::string>& args) {
  const std::string out = xt::temp_dir() + "/xclip.out";
  std::vector<std::string> argv{"sh", "-c", ""};
  std::string cmd = "exec xclip";
  for (const auto& a : args) cmd += " '" + a + "'";
  argv[2] = cmd + " > '" + out + "'";
  const pid_t pid = xt::spawn(argv);
  int status = 0;
  xt::wait_until([&] {
    QCoreApplication::processEvents();
    return waitpid(pid, &status, WNOHANG) == pid;
  });
  return xt::read_file(out);
}

TEST(QtClipboard, TextIsServedToOtherProgramsAndReadBack) {
  app();
  platform::QtClipboard clip;
  clip.set_text("Bon dia, senyor Muñoz: 5 €");
  EXPECT_EQ(xclip({"-o", "-selection", "clipboard"}), "Bon dia, senyor Muñoz: 5 €");
  EXPECT_EQ(clip.text(), "Bon dia, senyor Muñoz: 5 €");
  EXPECT_FALSE(clip.has_picture());
  clip.clear();
  EXPECT_EQ(clip.text(), std::nullopt);
}

TEST(QtClipboard, APictureIsOfferedAsAnImage) {
  app();
  platform::QtClipboard clip;
  QImage image(16, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  clip.set_picture(std::make_shared<platform::QtPicture>(image));
  EXPECT_TRUE(clip.has_picture());
  EXPECT_EQ(clip.text(), std::nullopt);
  const std::string targets = xclip({"-o", "-selection", "clipboard", "-t", "TARGETS"});
  EXPECT_NE(targets.find("image/png"), std::string::npos) << targets;
  // A null picture empties the clipboard instead of leaving stale contents.
  clip.set_picture(nullptr);
  EXPECT_FALSE(clip.has_picture());
}

TEST(QtClipboard, TextFromAnotherProgramIsRead) {
  app();
  platform::QtClipboard clip;
  const std::string file = xt::temp_dir() + "/in.txt";
  {
    FILE* f = std::fopen(file.c_str(), "w");
    std::fputs("Adéu", f);
    std::fclose(f);
  }
  // xclip stays in the background serving the selection, as a real owner does.
  const pid_t owner = xt::spawn({"xclip", "-quiet", "-selection", "clipboard", "-i", file});
  std::optional<std::string> got;
  EXPECT_TRUE(xt::wait_until([&] {
    QCoreApplication::processEvents();
    return (got = clip.text()) == "Adéu";
  }));
  xt::stop(owner);
}

}  // namespace
}  // namespace padix
