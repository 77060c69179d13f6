// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/previewlib/preview_library.h"

#include <utility>

#include "platform/posix/program_library.h"
#include "platform/previewlib/preview_entry.h"

namespace padix::platform {

PreviewLibrary::PreviewLibrary(std::string name) : name_(std::move(name)) {}

PreviewLibrary::~PreviewLibrary() {
  if (preview_ && destroy_) destroy_(preview_);
}

void PreviewLibrary::load() {
  if (tried_) return;
  tried_ = true;
  PadixPreviewCreateFn create = nullptr;
  PadixPreviewDestroyFn destroy = nullptr;
  if (!open_program_library(name_, [&](void* h) {
        return bind_function(h, kPadixPreviewCreate, create) &&
               bind_function(h, kPadixPreviewDestroy, destroy);
      }))
    return;
  preview_ = create();
  if (preview_) destroy_ = destroy;
}

bool PreviewLibrary::play(const std::string& path) {
  load();
  return preview_ && preview_->play(path);
}

void PreviewLibrary::stop() {
  if (preview_) preview_->stop();
}

bool PreviewLibrary::playing() { return preview_ && preview_->playing(); }

}  // namespace padix::platform
