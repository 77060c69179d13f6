// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// An engine on the fake platform with one template, and a recording main window.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actions/engine.h"
#include "actions/target_window.h"
#include "platform/fake/fake_platform.h"

namespace padix::testing_support {

struct RecordingApp : AppHooks {
  void set_tablet_busy(bool busy) override { busy_calls.push_back(busy); }
  void close_program() override { ++closes; }
  void load_template(const std::string& path) override { loads.push_back(path); }
  std::vector<bool> busy_calls;
  int closes = 0;
  std::vector<std::string> loads;
};

class EngineTest : public ::testing::Test {
 protected:
  platform::fake::FakePlatform fp;
  TemplateModel model{fp.beep};
  Engine e{fp.platform, model};
  RecordingApp app;

  EngineTest() { e.app = &app; }

  // Opens a window as the launcher would leave it: the target, at the front of the list.
  platform::WindowId launch(const std::string& title) {
    const auto id = fp.keys.add_window(title);
    registra_finestra_llancada(e, id);
    return id;
  }

  std::vector<std::string> box_texts() const {
    std::vector<std::string> out;
    for (const auto& b : fp.dialogs.boxes) out.push_back(b.text);
    return out;
  }
  // The failure code each box starts with ("53" of "53: no s'ha trobat el fitxer ...").
  std::vector<std::string> box_codes() const {
    std::vector<std::string> out;
    for (const auto& b : fp.dialogs.boxes) out.push_back(b.text.substr(0, b.text.find(':')));
    return out;
  }
};

// A fresh folder under the test temp folder, removed afterwards.
class TempDir {
 public:
  TempDir() {
    path_ = std::filesystem::temp_directory_path() /
            ("padix-actions-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string str() const { return path_.string(); }
  std::string write(const std::string& name, const std::string& bytes) const {
    const auto file = path_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }

 private:
  std::filesystem::path path_;
  static inline int counter_ = 0;
};

}  // namespace padix::testing_support
