// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The calibration window's capture, from the camera library loaded by name when a camera is
// first started: a program that never calibrates a webcam never loads OpenCV. When the library
// cannot be loaded there is no camera (start gives false).
#include <functional>
#include <string>

#include "platform/capture.h"

namespace padix::platform {

class CaptureLibrary final : public Capture {
 public:
  // source: asked at each start. A bare name is looked for beside the program (its own folder
  // and ../lib), then where the system looks; a name with a "/" is loaded from there only.
  explicit CaptureLibrary(std::function<std::string()> source,
                          std::string name = "libpadixcapture.so");
  ~CaptureLibrary() override;
  CaptureLibrary(const CaptureLibrary&) = delete;
  CaptureLibrary& operator=(const CaptureLibrary&) = delete;

  bool start() override;
  void stop() override;
  bool is_open() const override;
  bool frame(Frame& out) override;
  bool save_frame_bmp(const std::string& path) override;
  // Kept until the library is loaded, then handed to its capture.
  void mirall(std::function<std::pair<bool, bool>()> flags) override;

  // Whether the library has been loaded (it is only tried at the first start).
  bool loaded() const { return capture_ != nullptr; }
  const std::string& loaded_from() const { return loaded_from_; }

 private:
  static std::string ask_source(void* self);
  void load();

  std::function<std::string()> source_;
  std::function<std::pair<bool, bool>()> mirall_;
  std::string name_;
  bool tried_ = false;
  std::string loaded_from_;
  Capture* capture_ = nullptr;
  void (*destroy_)(Capture*) = nullptr;
};

}  // namespace padix::platform
