// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Mouse, paste and clipboard commands on a real X server: the X11 pointer and key sender, the
// Qt clipboard and pictures; everything else is a fake.
#include <sys/wait.h>

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include "actions/execute_text.h"
#include "actions/target_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_pictures.h"
#include "platform/x11/x11_keys_windows.h"
#include "platform/x11/x11_pointer.h"
#include "x11/support/x11_harness.h"

namespace padix {
namespace {

namespace xt = x11test;
using platform::WindowId;

QGuiApplication& app() {
  xt::session(true);
  static int argc = 1;
  static char name[] = "padix-commands-test";
  static char* argv[] = {name, nullptr};
  static QGuiApplication a(argc, argv);
  return a;
}

// xclip's output for these arguments; our own events run while it waits, since this process
// may be the clipboard's owner.
std::string xclip(const std::vector<std::string>& args) {
  const std::string out = xt::temp_dir() + "/xclip.out";
  std::string cmd = "exec xclip";
  for (const auto& a : args) cmd += " '" + a + "'";
  const pid_t pid = xt::spawn({"sh", "-c", cmd + " > '" + out + "'"});
  int status = 0;
  xt::wait_until([&] {
    QCoreApplication::processEvents();
    return waitpid(pid, &status, WNOHANG) == pid;
  });
  return xt::read_file(out);
}

class CommandsX11 : public ::testing::Test {
 protected:
  // The X server and the Qt application come before every backend that connects to them.
  struct Started {
    Started() { app(); }
  } started_;
  platform::fake::FakePlatform fp;
  platform::x11::X11KeysAndWindows keys;
  platform::x11::X11Pointer pointer;
  platform::QtClipboard clipboard;
  platform::QtPictures pictures;
  platform::Platform services{keys,        pointer,     clipboard,   pictures,  fp.processes,
                              fp.sound,    fp.speech,   fp.joystick, fp.serial, fp.capture,
                              fp.profiles, fp.registry, fp.dialogs,  fp.clock,  fp.beep, fp.paths};
  TemplateModel model{fp.beep};
  Engine e{services, model};

  void target(Window w) { registra_finestra_llancada(e, static_cast<WindowId>(w)); }
  std::string write_file(const std::string& name, const std::string& bytes) {
    const std::string path = xt::temp_dir() + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
  }
};

TEST_F(CommandsX11, MoveIsRelativeToTheTargetsFrame) {
  xt::ButtonRecorder rec("Padix mouse target", 200, 150);
  target(rec.window());
  const auto frame = keys.outer_rect(static_cast<WindowId>(rec.window()));
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->left, 200);
  EXPECT_EQ(frame->top, 150);

  executa_text(e, "{|Mouse M 10 20}");
  auto at = xt::pointer_position();
  EXPECT_EQ(at.x, 210);
  EXPECT_EQ(at.y, 170);

  executa_text(e, "{|Mouse A 20 D n}");
  at = xt::pointer_position();
  EXPECT_EQ(at.x, 215);
  EXPECT_EQ(at.y, 150);
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(CommandsX11, ClicksLandWhereThePointerIs) {
  xt::ButtonRecorder rec("Padix click target", 300, 200);
  target(rec.window());
  const xt::Geometry client = xt::root_geometry(rec.window());
  xt::move_pointer(client.x + 40, client.y + 30);

  executa_text(e, "{|Mouse CE}");
  const auto events = rec.wait_for_events(2);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], "press 1 40 30 " + std::to_string(client.x + 40) + " " +
                           std::to_string(client.y + 30));
  EXPECT_EQ(events[1].rfind("release 1 40 30 ", 0), 0u) << events[1];
  EXPECT_EQ(fp.clock.sleeps, std::vector<int>{10});
}

// Under openbox on a loaded machine the client now and then missed one click of this double
// click (openbox grabs clicks on clients for click-to-focus); the sequence the command sends is
// checked on a bare server.
TEST_F(CommandsX11, ADoubleClickChainsAfterAMove) {
  xt::session().set_window_manager(false);
  struct Restore {
    ~Restore() { xt::session().set_window_manager(true); }
  } restore;
  xt::ButtonRecorder rec("Padix double click target", 300, 200);
  target(rec.window());
  const xt::Geometry client = xt::root_geometry(rec.window());
  const auto frame = keys.outer_rect(static_cast<WindowId>(rec.window()));
  ASSERT_TRUE(frame);
  const int fx = client.x + 50 - frame->left, fy = client.y + 60 - frame->top;

  executa_text(e, "{|Mouse M " + std::to_string(fx) + " " + std::to_string(fy) + " 2CD}");
  const auto events = rec.wait_for_events(4);
  ASSERT_EQ(events.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(events[i], std::string(i % 2 == 0 ? "press" : "release") + " 3 50 60 " +
                             std::to_string(client.x + 50) + " " + std::to_string(client.y + 60));
}

TEST_F(CommandsX11, DragPressesHereAndReleasesThere) {
  xt::ButtonRecorder rec("Padix drag target", 100, 100, 400, 300);
  target(rec.window());
  const xt::Geometry client = xt::root_geometry(rec.window());
  xt::move_pointer(client.x + 10, client.y + 10);
  const int to_x = client.x - 100 + 200, to_y = client.y - 100 + 150;
  executa_text(e, "{|Mouse PE " + std::to_string(to_x) + " " + std::to_string(to_y) + "}");
  const auto events = rec.wait_for_events(2);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].rfind("press 1 10 10 ", 0), 0u) << events[0];
  EXPECT_EQ(events[1].rfind("release 1 200 150 ", 0), 0u) << events[1];
}

TEST_F(CommandsX11, EnganxaLeavesTextOrAPictureOnTheClipboard) {
  e.tpl().folder = xt::temp_dir();
  write_file("Nota.TXT", "Bon dia, senyor Mu\xF1oz \x80");
  executa_text(e, "{|Enganxa nota.txt}");
  EXPECT_EQ(xclip({"-o", "-selection", "clipboard"}), "Bon dia, senyor Muñoz €");

  QImage image(24, 12, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(QString::fromStdString(xt::temp_dir() + "/dibuix.bmp"), "BMP"));
  executa_text(e, "{|Enganxa DIBUIX.BMP}");
  const std::string targets = xclip({"-o", "-selection", "clipboard", "-t", "TARGETS"});
  EXPECT_NE(targets.find("image/"), std::string::npos) << targets;
  EXPECT_TRUE(clipboard.has_picture());

  // Not a picture at all: failure 481, the clipboard emptied.
  const std::string fake = write_file("fals.jpg", "no soc cap imatge");
  executa_text(e, "{|Enganxa fals.jpg}");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "481: no es pot obrir com a imatge el fitxer " + fake);
  EXPECT_FALSE(clipboard.has_picture());
  EXPECT_EQ(clipboard.text(), std::nullopt);
}

TEST_F(CommandsX11, RcwTypesTheClipboardsTextOrItsOwnName) {
  xt::RecordingTerminal term("Padix rcw target");
  target(term.window());
  // Another program owns the clipboard, as when the user copied something.
  const std::string file = write_file("copiat.txt", "Adéu Ñ");
  const pid_t owner = xt::spawn({"xclip", "-quiet", "-selection", "clipboard", "-i", file});
  ASSERT_TRUE(xt::wait_until([&] {
    QCoreApplication::processEvents();
    return clipboard.text() == std::optional<std::string>("Adéu Ñ");
  }));
  executa_text(e, "{|RCW }.");
  EXPECT_EQ(term.wait_for_size(std::string("Adéu Ñ.").size()), "Adéu Ñ.");
  xt::stop(owner);

  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::green);
  clipboard.set_picture(std::make_shared<platform::QtPicture>(image));
  executa_text(e, "{|RCW}");
  EXPECT_EQ(term.wait_for_size(std::string("Adéu Ñ.RCW").size()), "Adéu Ñ.RCW");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

}  // namespace
}  // namespace padix
