// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The two calls of the sound preview library ("libpadixpreview.so"), which holds the picker's
// preview on SDL2_mixer and the decoders it pulls in (FluidSynth, FLAC, Opus, mpg123...). Both
// sides are built together with the same compiler, so C++ types cross.
#include "platform/sound_preview.h"

extern "C" {
using PadixPreviewCreateFn = padix::platform::SoundPreview* (*)();
using PadixPreviewDestroyFn = void (*)(padix::platform::SoundPreview*);
}

inline constexpr const char* kPadixPreviewCreate = "PadixPreviewCreate";
inline constexpr const char* kPadixPreviewDestroy = "PadixPreviewDestroy";
