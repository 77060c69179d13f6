// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The serial tablet over a scripted line: packets, replies, the start-up sequence and a line
// that goes away.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devices/serial_tablet.h"
#include "platform/fake/fake_platform.h"

namespace padix::devices {
namespace {

using platform::fake::FakePlatform;

std::string bytes(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s.push_back(static_cast<char>(b));
  return s;
}

TEST(ReceptorPaquets, DecodesEveryWholePacketTheLastOneWins) {
  struct Case {
    const char* what;
    std::vector<std::string> arrivals;
    std::optional<PuntNova> last;
  };
  const Case cases[] = {
      {"letters before the caret", {"ab" + bytes({'^', 10, 20, 13})}, PuntNova{10, 20}},
      {"two bytes after the caret only", {bytes({'^', 10, 20})}, std::nullopt},
      {"x of 120 is no press", {bytes({'^', 120, 5, 13})}, PuntNova{0, 0}},
      {"y of 255 is no press", {bytes({'^', 5, 255, 13})}, PuntNova{0, 0}},
      {"two packets: the last counts", {bytes({'^', 1, 2, 13, '^', 3, 4, 13})}, PuntNova{3, 4}},
      {"no caret", {"garbage\r"}, std::nullopt},
      {"a caret as a coordinate", {bytes({'^', 94, 94, 13})}, PuntNova{94, 94}},
      {"a packet cut by the line", {bytes({'x', '^', 30}), bytes({40, 13})}, PuntNova{30, 40}},
      {"the rest of a packet after a whole one",
       {bytes({'^', 50, 94, 13, '^', 50}), bytes({94, 13})}, PuntNova{50, 94}},
      {"a cut packet is never joined to another",
       {bytes({'^', 50, 94, 13, '^', 50}), bytes({'^', 7, 8, 13})}, PuntNova{7, 8}},
      {"line feed trailers are learned",
       {bytes({'^', 5, 6, 10, '^', 5, 6, 10, '^', 5, 6, 10, '^', 5, 6, 10, '^', 5, 6, 10, '^', 5, 6,
               10, '^', 5, 6, 10, '^', 5, 6, 10, '^', 5, 6, 10, '^', 9, 9, 10})},
       PuntNova{9, 9}},
      {"empty arrival", {""}, std::nullopt},
  };
  for (const Case& c : cases) {
    ReceptorPaquets r;
    std::optional<PuntNova> last;
    for (const std::string& a : c.arrivals)
      if (auto p = r.rep(a)) last = p;
    EXPECT_EQ(last, c.last) << c.what;
  }
}

// A finger held on row or column 94 (the byte "^") while the line cuts the stream into pieces
// of 1 to 16 bytes: every packet decodes to the finger's point, whatever the cuts.
TEST(ReceptorPaquets, CoordinateCaretSurvivesRandomCuts) {
  const PuntNova points[] = {{50, 94}, {94, 50}, {94, 94}, {13, 94}, {94, 13}};
  std::uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };
  for (const PuntNova& pt : points) {
    for (int start : {0, 1, 2, 3}) {
      std::string stream;
      for (int i = 0; i < 200; ++i) stream += bytes({'^', pt.x, pt.y, 13});
      stream.erase(0, static_cast<std::size_t>(start));  // the port opened mid-packet
      ReceptorPaquets r;
      int wrong = 0, decoded = 0;
      for (std::size_t i = 0; i < stream.size();) {
        const std::size_t n = std::min<std::size_t>(1 + next() % 16, stream.size() - i);
        if (auto p = r.rep(stream.substr(i, n))) {
          decoded += r.decodificats();
          if (!(*p == pt)) ++wrong;
        }
        i += n;
      }
      EXPECT_EQ(wrong, 0) << pt.x << "," << pt.y << " from byte " << start;
      EXPECT_GE(decoded, 195) << pt.x << "," << pt.y << " from byte " << start;
    }
  }
}

// A tablet on the fake line: answers each command as it is written.
struct ScriptedTablet {
  explicit ScriptedTablet(FakePlatform& fp) : fp_(fp) {
    fp_.clock.on_process_events = [this] { answer(); };
  }
  void answer() {
    const auto cr = fp_.serial.written.find('\r', seen_);
    if (cr == std::string::npos) return;
    const std::string cmd = fp_.serial.written.substr(seen_, cr - seen_);
    seen_ = cr + 1;
    commands.push_back(cmd);
    if (silent) return;
    if (cmd == "@Z0" && streaming) {
      // Packets already on their way come before the answer; the reset stops them.
      fp_.serial.receive(bytes({'^', 30, 30, 13, '^', 30}));
      fp_.serial.receive(bytes({30, 13}) + "#0\r");
      streaming = false;
      return;
    }
    if (cmd == "@I")
      fp_.serial.receive(identification + "\r");
    else if (cmd != "@X")
      fp_.serial.receive(cmd == "@Z0" ? reset_reply : "#0\r");
  }
  FakePlatform& fp_;
  std::size_t seen_ = 0;
  std::vector<std::string> commands;
  bool silent = false;
  bool streaming = false;
  std::string reset_reply = "#0\r";
  std::string identification = std::string("V2 ") + kIdentificacioNova + " 1998";
};

class NovaTest : public ::testing::Test {
 protected:
  FakePlatform fp;
  TauletaNova nova{fp.serial, fp.clock, fp.dialogs, fp.beep};
  ScriptedTablet tablet{fp};
};

TEST_F(NovaTest, StartUpSendsTheSequenceAndSwitchesToPackets) {
  nova.retard_port = 2;
  ASSERT_TRUE(nova.inicialitza("/dev/ttyS0"));
  EXPECT_EQ(fp.serial.opened_port, "/dev/ttyS0");
  EXPECT_EQ(fp.serial.settings.baud, 9600);
  EXPECT_EQ(fp.serial.settings.parity, 'N');
  const std::vector<std::string> expected = {"@Z0", "@I", "@S5=0", "@S6=1", "@S8=1", "@S9=0"};
  EXPECT_EQ(tablet.commands, expected);
  EXPECT_EQ(nova.mode_serie, 1);
  EXPECT_EQ(fp.serial.written.substr(fp.serial.written.size() - 3), "@X\r");

  std::vector<PuntNova> got;
  nova.en_posicio = [&](PuntNova p) { got.push_back(p); };
  fp.serial.receive(bytes({'^', 30, 40, 13}));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], (PuntNova{30, 40}));
  EXPECT_EQ(nova.paquets, 1);
}

TEST_F(NovaTest, ReplyRules) {
  nova.retard_port = 1;
  ASSERT_TRUE(nova.obre("/dev/ttyS1"));
  EXPECT_TRUE(nova.ordre_tauleta("@Z0", "#0"));
  tablet.reset_reply = "#0\n\r";
  EXPECT_FALSE(nova.ordre_tauleta("@Z0", "#0"));
  tablet.reset_reply = "#1\r";
  EXPECT_FALSE(nova.ordre_tauleta("@Z0", "#0"));
}

TEST_F(NovaTest, ASilentTabletFailsAfterTheReplyLimit) {
  tablet.silent = true;
  nova.retard_port = 3;
  ASSERT_TRUE(nova.obre("/dev/ttyS0"));
  const auto start = fp.clock.now;
  EXPECT_FALSE(nova.ordre_tauleta("@Z0", "#0"));
  EXPECT_GE(fp.clock.now - start, 3000);
  EXPECT_LE(fp.clock.now - start, 3100);
  EXPECT_FALSE(nova.inicialitza("/dev/ttyS0"));
}

TEST_F(NovaTest, StartUpWhileTheTabletStreamsResetsAgain) {
  nova.retard_port = 1;
  tablet.streaming = true;
  ASSERT_TRUE(nova.inicialitza("/dev/ttyS0"));
  EXPECT_EQ(std::count(tablet.commands.begin(), tablet.commands.end(), "@Z0"), 2);
  EXPECT_EQ(nova.mode_serie, 1);
}

TEST_F(NovaTest, WrongIdentificationFails) {
  nova.retard_port = 1;
  tablet.identification = "SOME OTHER TABLET";
  EXPECT_FALSE(nova.inicialitza("/dev/ttyS0"));
  // The user learns what it said and where to write it.
  EXPECT_NE(nova.motiu.find("\"SOME OTHER TABLET\""), std::string::npos) << nova.motiu;
  EXPECT_NE(nova.motiu.find("Identificacio"), std::string::npos) << nova.motiu;
  EXPECT_NE(nova.motiu.find("[NOVA]"), std::string::npos) << nova.motiu;
  tablet.identification = std::string(kIdentificacioNova);
  nova.identificacio = "nova touch v1.0";  // exact case
  EXPECT_FALSE(nova.inicialitza("/dev/ttyS0"));
}

TEST_F(NovaTest, APortThatCannotOpenShowsTheSystemText) {
  fp.serial.can_open = false;
  EXPECT_FALSE(nova.inicialitza("/dev/ttyS7"));
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("/dev/ttyS7"), std::string::npos);
  EXPECT_EQ(fp.dialogs.boxes[0].icon, platform::MessageIcon::Warning);
}

TEST_F(NovaTest, ChatterInReplyModeStaysBounded) {
  ASSERT_TRUE(nova.obre("/dev/ttyS0"));
  for (int i = 0; i < 1000; ++i) fp.serial.receive(std::string(100, 'z'));
  EXPECT_LE(nova.resposta_serie.size(), 4096u);
}

}  // namespace
}  // namespace padix::devices
