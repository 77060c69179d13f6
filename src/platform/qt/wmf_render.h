#pragma once
// Windows metafiles rendered to a raster picture through libwmf.
#include <QByteArray>
#include <QImage>

namespace padix::platform {

// True when the bytes start like a metafile (placeable header, or a standard header).
bool looks_like_wmf(const QByteArray& data);

// The metafile drawn on white at 96 dots per inch; a null image when the records do not hold
// together (truncated, garbage) or libwmf refuses them.
QImage render_wmf(const QByteArray& data);

}  // namespace padix::platform
