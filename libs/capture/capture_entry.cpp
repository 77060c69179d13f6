// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// libpadixcapture.so: the calibration window's capture on OpenCV, behind two calls, so that the
// program loads OpenCV only when a camera is started.
#include "platform/capturelib/capture_entry.h"

#include <exception>

#include "platform/opencv/opencv_capture.h"

extern "C" {

__attribute__((visibility("default"))) padix::platform::Capture* PadixCaptureCreate(
    padix::platform::CaptureSourceFn source, void* context) {
  if (!source) return nullptr;
  try {
    return new padix::platform::opencv::OpenCvCapture([source, context] { return source(context); });
  } catch (const std::exception&) {
    return nullptr;
  }
}

__attribute__((visibility("default"))) void PadixCaptureDestroy(padix::platform::Capture* capture) {
  delete capture;
}

}  // extern "C"
