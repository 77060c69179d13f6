// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The two calls of the camera library ("libpadixcapture.so"), which holds the calibration
// window's capture and everything it pulls in (OpenCV's video and picture codecs, GStreamer,
// FFmpeg...). Both sides are built together with the same compiler, so C++ types cross.
#include <string>

#include "platform/capture.h"

namespace padix::platform {

// Asked at each start for the picture source, so a changed "Camera" setting takes effect.
using CaptureSourceFn = std::string (*)(void* context);

}  // namespace padix::platform

extern "C" {
// A new capture on the source `source(context)`; null when it cannot be made.
using PadixCaptureCreateFn = padix::platform::Capture* (*)(padix::platform::CaptureSourceFn source,
                                                           void* context);
using PadixCaptureDestroyFn = void (*)(padix::platform::Capture*);
}

inline constexpr const char* kPadixCaptureCreate = "PadixCaptureCreate";
inline constexpr const char* kPadixCaptureDestroy = "PadixCaptureDestroy";
