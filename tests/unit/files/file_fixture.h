// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A model, the fake platform and a window that records what file commands show.
#include <memory>
#include <string>
#include <vector>

#include "files/template_file.h"
#include "platform/fake/fake_platform.h"
#include "unit/files/temp_dir.h"

namespace padix::testing {

struct RecordingWindow : FileWindow {
  void set_window_title(const std::string& t) override { titles.push_back(t); }
  void set_cover(std::shared_ptr<const platform::Picture> p) override {
    cover = p;
    ++covers;
  }
  void set_sound_check(bool on) override { sound = on; }
  void set_clip_controls_visible(bool v) override { clip_controls = v; }
  void start_program_read(const std::string& name) override { start_programs.push_back(name); }
  void hide_aux_keyboard() override { ++aux_hidden; }

  std::vector<std::string> titles;
  std::shared_ptr<const platform::Picture> cover;
  int covers = 0;
  bool sound = false;
  bool clip_controls = true;
  std::vector<std::string> start_programs;
  int aux_hidden = 0;
};

struct FileFixture {
  platform::fake::FakePlatform fp;
  TemplateModel model{fp.beep};
  TempDir padix;  // the user's Padix folder
  RecordingWindow window;
  FileContext ctx{model, fp.platform, padix.str(), &window};

  std::vector<std::string> box_texts() const {
    std::vector<std::string> out;
    for (const auto& b : fp.dialogs.boxes) out.push_back(b.text);
    return out;
  }
};

}  // namespace padix::testing
