// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Padix started as a user starts it with a serial tablet: PADIX.INI points COM1 at the
// simulator's pseudo-terminal, and presses on the simulated tablet type into an xterm.
#include <filesystem>

#include "x11/devices/device_program.h"
#include "x11/devices/nova_simulator.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using namespace x11test;

class NovaProgram : public DeviceProgram {
 protected:
  void write_ini(const std::string& link) {
    DeviceProgram::write_ini("[Padix]\r\nModel=NOVA\r\nPort=COM1\r\nRetardPort=2\r\nInterval=50\r\n"
                             "[Ports]\r\nCOM1=" + link + "\r\n");
  }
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
  // Whatever the press typed has arrived once the output stays the same for a second (a loaded
  // machine may take a while); after that nothing more may come.
  std::string after = read_file(out_);
  for (int quiet = 0, i = 0; quiet < 10 && i < 150; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string now = read_file(out_);
    quiet = now == after ? quiet + 1 : 0;
    after = now;
  }
  EXPECT_TRUE(running(padix_));
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  EXPECT_EQ(read_file(out_), after) << "a press stayed held after the port vanished";

  // Plugged in again: looked for once a second, started again, and typing.
  const std::size_t commands = tablet.log().size();
  tablet.send("appear");
  ASSERT_TRUE(wait_until([&] { return tablet.log().find("@X", commands) != std::string::npos; }))
      << tablet.log().substr(commands);
  tablet.tap(80, 30, 300);
  EXPECT_EQ(typed_after(after.size() + 4), after + "món");
}

// The tablet still streams from a previous run and a hand rests on it while Padix starts: the
// reset's answer comes among packets, and the tablet is found all the same.
TEST_F(NovaProgram, StartsWhileTheTabletStreams) {
  NovaSimulator tablet(dir_);
  tablet.send("stream");
  tablet.send("press 30 30");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  write_ini(tablet.link());
  start(write_template());
  ASSERT_NE(wait_for_window(title_), 0u) << "the start program did not open";
  ASSERT_TRUE(wait_until([&] { return tablet.log().find("@X") != std::string::npos; }))
      << tablet.log();
  EXPECT_EQ(find_window("Padix"), 0u) << "a message box came up: the tablet was not found";
  tablet.send("release");
  ASSERT_TRUE(wait_until([&] { return fs::exists(out_); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::string before = read_file(out_);
  tablet.tap(80, 30, 300);
  EXPECT_EQ(typed_after(before.size() + 4), before + "món");
}

// Port=AUTODETECT: every serial port is tried, the tablet is found on the third, quietly.
TEST_F(NovaProgram, AutodetectFindsTheTabletOnAnySerialPort) {
  NovaSimulator tablet(dir_);
  DeviceProgram::write_ini("[Padix]\r\nModel=NOVA\r\nPort=AUTODETECT\r\nRetardPort=1\r\nInterval=50\r\n"
                           "[Ports]\r\nCOM1=" + dir_ + "/none1\r\nCOM2=" + dir_ + "/none2\r\nCOM3=" +
                           tablet.link() + "\r\n");
  start(write_template());
  ASSERT_NE(wait_for_window(title_), 0u) << "the start program did not open";
  ASSERT_TRUE(wait_until([&] { return tablet.streaming(); })) << tablet.log();
  EXPECT_EQ(find_window("Padix"), 0u) << "a message box came up";
  ASSERT_TRUE(wait_until([&] { return fs::exists(out_); }));
  tablet.tap(30, 30, 400);
  EXPECT_EQ(typed_after(5), "hola ");
}

TEST_F(NovaProgram, ATabletThatDoesNotIdentifyItselfIsNotFound) {
  NovaSimulator tablet(dir_);
  tablet.send("mute");
  write_ini(tablet.link());
  start(write_template());
  // Message 113 once the reply limit of 2 s has passed: a template to run starts without a
  // box, so it is in the session log.
  const std::string log = dir_ + "/config/padix/registre-sessio.txt";
  EXPECT_TRUE(wait_until([&] { return read_file(log).find("localitza") != std::string::npos; },
                         std::chrono::seconds(20)))
      << read_file(log);
  EXPECT_EQ(find_window("Padix"), 0u) << "message 113 stopped a pupil's template with a box";
  EXPECT_NE(tablet.log().find("@Z0"), std::string::npos);
}

}  // namespace
}  // namespace padix
