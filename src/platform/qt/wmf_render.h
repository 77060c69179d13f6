#pragma once
// Windows metafiles, drawn by the helper program padix-wmf-render (libwmf) in a process of
// its own: libwmf crashes on some metafiles (a negative font width is enough), and a bad
// picture in a template must not take the program and the user's work with it.
#include <QByteArray>
#include <QImage>
#include <string>

namespace padix::platform {

// True when the bytes start like a metafile (placeable header, or a standard header).
bool looks_like_wmf(const QByteArray& data);

// The metafile at `path` drawn on white at 96 dots per inch; a null image when the helper
// is missing, refuses the file, crashes or takes longer than a few seconds.
QImage render_wmf_file(const std::string& path);

// The helper beside the running program.
std::string wmf_renderer_path();

}  // namespace padix::platform
