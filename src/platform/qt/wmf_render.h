// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Windows metafiles, drawn by the helper program padix-wmf-render (libwmf) in a process of
// its own: libwmf crashes on some metafiles (a negative font width is enough), and a bad
// picture in a template must not take the program and the user's work with it.
#include <QByteArray>
#include <QImage>
#include <chrono>
#include <string>

namespace padix::platform {

// True when the bytes start like a metafile (placeable header, or a standard header).
bool looks_like_wmf(const QByteArray& data);

// libwmf takes many seconds over some metafiles, or never ends (a font of height 0 is one);
// the helper is stopped after this, as pictures are loaded on the UI thread.
inline constexpr std::chrono::milliseconds kWmfTimeLimit{5000};

// The metafile at `path` drawn on white at 96 dots per inch; a null image when the helper
// is missing, refuses the file, crashes or takes longer than `limit`.
QImage render_wmf_file(const std::string& path, std::chrono::milliseconds limit = kWmfTimeLimit);

// The helper beside the running program.
std::string wmf_renderer_path();

}  // namespace padix::platform
