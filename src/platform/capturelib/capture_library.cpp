// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/capturelib/capture_library.h"

#include <utility>

#include "platform/capturelib/capture_entry.h"
#include "platform/posix/program_library.h"

namespace padix::platform {

CaptureLibrary::CaptureLibrary(std::function<std::string()> source, std::string name)
    : source_(std::move(source)), name_(std::move(name)) {}

CaptureLibrary::~CaptureLibrary() {
  if (capture_ && destroy_) destroy_(capture_);
}

std::string CaptureLibrary::ask_source(void* self) {
  return static_cast<CaptureLibrary*>(self)->source_();
}

void CaptureLibrary::load() {
  if (tried_) return;
  tried_ = true;
  PadixCaptureCreateFn create = nullptr;
  PadixCaptureDestroyFn destroy = nullptr;
  if (!open_program_library(name_, [&](void* h) {
        return bind_function(h, kPadixCaptureCreate, create) &&
               bind_function(h, kPadixCaptureDestroy, destroy);
      }, &loaded_from_))
    return;
  capture_ = create(&CaptureLibrary::ask_source, this);
  if (capture_) destroy_ = destroy;
  if (capture_ && mirall_) capture_->mirall(mirall_);
}

void CaptureLibrary::mirall(std::function<std::pair<bool, bool>()> flags) {
  mirall_ = std::move(flags);
  if (capture_) capture_->mirall(mirall_);
}

bool CaptureLibrary::start() {
  load();
  return capture_ && capture_->start();
}

void CaptureLibrary::stop() {
  if (capture_) capture_->stop();
}

bool CaptureLibrary::is_open() const { return capture_ && capture_->is_open(); }

bool CaptureLibrary::frame(Frame& out) { return capture_ && capture_->frame(out); }

bool CaptureLibrary::save_frame_bmp(const std::string& path) {
  return capture_ && capture_->save_frame_bmp(path);
}

}  // namespace padix::platform
