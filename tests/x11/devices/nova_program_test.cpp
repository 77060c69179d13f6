// Padix started as a user starts it with a serial tablet: PADIX.INI points COM1 at the
// simulator's pseudo-terminal, and presses on the simulated tablet type into an xterm.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "files/template_file.h"
#include "model/template.h"
#include "x11/devices/nova_simulator.h"
#include "x11/support/x11_harness.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using namespace x11test;

class NovaProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    session();
    static int n = 0;
    dir_ = temp_dir() + "/nova" + std::to_string(++n);
    fs::create_directories(dir_ + "/config/padix");
    fs::create_directories(dir_ + "/runtime");
    chmod((dir_ + "/runtime").c_str(), 0700);
    out_ = dir_ + "/typed.bytes";
  }
  void TearDown() override {
    if (padix_ > 0) stop(padix_);
    if (Window w = find_window(title_)) {
      XKillClient(session().display(), w);
      XSync(session().display(), False);
    }
  }

  void write_ini(const std::string& link) {
    std::ofstream(dir_ + "/config/padix/PADIX.INI", std::ios::binary)
        << "[Padix]\r\nModel=NOVA\r\nPort=COM1\r\nRetardPort=2\r\nInterval=50\r\n"
        << "[Ports]\r\nCOM1=" << link << "\r\n";
  }

  std::string write_template() {
    const std::string script = dir_ + "/record.sh";
    std::ofstream(script) << "#!/bin/sh\nstty raw -echo\nexec cat > '" << out_ << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    title_ = "NovaTarget" + std::to_string(getpid());
    Template t;
    t.startProgram = "xterm -u8 -T " + title_ + " -geometry 80x24+420+200 -e " + script;
    t.pageCount = 1;
    auto area = [&](int x0, int y0, int x1, int y1, const std::string& text) {
      AreaRecord a;
      a.x0 = static_cast<i16>(x0), a.y0 = static_cast<i16>(y0);
      a.x1 = static_cast<i16>(x1), a.y1 = static_cast<i16>(y1);
      a.page = 1;
      a.text = text;
      t.areas.push_back(a);
    };
    area(10, 10, 50, 50, "hola ");
    area(60, 10, 110, 50, "món");
    const std::string path = dir_ + "/N.pxw";
    EXPECT_FALSE(escriu_plantilla(t, path));
    return path;
  }

  void start(const std::string& tpl) {
    padix_ = spawn({std::string(PADIX_BIN_DIR) + "/padix", tpl},
                   {"XDG_CONFIG_HOME=" + dir_ + "/config", "XDG_RUNTIME_DIR=" + dir_ + "/runtime",
                    "LC_ALL=C.UTF-8", "LANG=C.UTF-8", "SDL_AUDIODRIVER=dummy"});
  }

  std::string typed_after(std::size_t n) {
    std::string s;
    wait_until([&] { return (s = read_file(out_)).size() >= n; });
    return s;
  }

  std::string dir_, out_, title_;
  pid_t padix_ = -1;
};

TEST_F(NovaProgram, PressesOnTheSerialTabletTypeIntoTheStartProgram) {
  NovaSimulator tablet(dir_);
  write_ini(tablet.link());
  start(write_template());

  ASSERT_NE(wait_for_window(title_), 0u) << "the start program did not open";
  ASSERT_TRUE(wait_until([&] { return tablet.streaming(); })) << tablet.log();
  const std::string log = tablet.log();
  for (const char* cmd : {"@Z0", "@I", "@S5=0", "@S6=1", "@S8=1", "@S9=0", "@X"})
    EXPECT_NE(log.find(std::string(cmd) + "\n"), std::string::npos) << cmd << " in\n" << log;
  EXPECT_EQ(find_window("Padix"), 0u) << "a message box came up: the tablet was not found";
  ASSERT_TRUE(wait_until([&] { return fs::exists(out_); }));

  // A held press types its area once.
  tablet.tap(30, 30, 600);
  EXPECT_EQ(typed_after(5), "hola ");
  tablet.tap(80, 30, 300);
  EXPECT_EQ(typed_after(9), "hola món");

  // Garbage, a truncated packet and coordinates out of range press nothing.
  tablet.send("raw 41 42 43 0d 5e 1e");
  tablet.send("raw 5e 78 1e 0d 5e 1e ff 0d");
  tablet.send("raw ff ff ff ff 5e");
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_EQ(read_file(out_), "hola món");

  // The port goes away mid-run: the program keeps running with nothing pressed.
  tablet.send("press 30 30");
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  tablet.send("vanish");
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  EXPECT_TRUE(running(padix_));
  const std::string after = read_file(out_);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(read_file(out_), after) << "a press stayed held after the port vanished";
}

TEST_F(NovaProgram, ATabletThatDoesNotIdentifyItselfIsNotFound) {
  NovaSimulator tablet(dir_);
  tablet.send("mute");
  write_ini(tablet.link());
  start(write_template());
  // Message 113 once the reply limit of 2 s has passed.
  const Window box = wait_for_window("Padix", std::chrono::seconds(20));
  EXPECT_NE(box, 0u);
  EXPECT_NE(tablet.log().find("@Z0"), std::string::npos);
}

}  // namespace
}  // namespace padix
