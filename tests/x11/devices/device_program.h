// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Padix started on a device as a user starts it: PADIX.INI in its own configuration folder, a
// template whose start program is a recording xterm with two areas ("hola " and "món").
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/template_file.h"
#include "model/template.h"
#include "x11/support/x11_harness.h"

namespace padix::x11test {

class DeviceProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    session();
    static int n = 0;
    dir_ = temp_dir() + "/device" + std::to_string(++n);
    std::filesystem::create_directories(dir_ + "/config/padix");
    std::filesystem::create_directories(dir_ + "/runtime");
    chmod((dir_ + "/runtime").c_str(), 0700);
    x11test::trust_folder(dir_ + "/config/padix", dir_);
    out_ = dir_ + "/typed.bytes";
  }
  void TearDown() override {
    if (padix_ > 0) stop(padix_);
    if (Window w = find_window(title_)) {
      XKillClient(session().display(), w);
      XSync(session().display(), False);
    }
  }

  void write_ini(const std::string& text) {
    std::ofstream(dir_ + "/config/padix/PADIX.INI", std::ios::binary) << text;
  }

  std::string write_template() {
    title_ = "DeviceTarget" + std::to_string(getpid());
    Template t;
    t.startProgram = x11test::recording_xterm(dir_, out_, title_);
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

  void start(const std::string& tpl, const std::vector<std::string>& env = {}) {
    std::vector<std::string> all = {"XDG_CONFIG_HOME=" + dir_ + "/config",
                                    "XDG_RUNTIME_DIR=" + dir_ + "/runtime", "LC_ALL=C.UTF-8",
                                    "LANG=C.UTF-8", "SDL_AUDIODRIVER=dummy",
                                    // this test program may run Qt offscreen itself
                                    "QT_QPA_PLATFORM=xcb"};
    all.insert(all.end(), env.begin(), env.end());
    padix_ = spawn({std::string(PADIX_BIN_DIR) + "/padix", tpl}, all);
  }

  std::string typed_after(std::size_t n) {
    std::string s;
    wait_until([&] { return (s = read_file(out_)).size() >= n; });
    return s;
  }

  std::string dir_, out_, title_;
  pid_t padix_ = -1;
};

}  // namespace padix::x11test
