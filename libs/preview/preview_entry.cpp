// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// libpadixpreview.so: the media picker's sound preview on SDL2_mixer, behind two calls, so that
// the program loads the mixer and its decoders only when a sound is previewed.
#include "platform/previewlib/preview_entry.h"

#include <exception>

#include "platform/sdl/sdl_preview.h"

extern "C" {

__attribute__((visibility("default"))) padix::platform::SoundPreview* PadixPreviewCreate() {
  try {
    return new padix::platform::SdlPreview();
  } catch (const std::exception&) {
    return nullptr;
  }
}

__attribute__((visibility("default"))) void PadixPreviewDestroy(padix::platform::SoundPreview* preview) {
  delete preview;
}

}  // extern "C"
