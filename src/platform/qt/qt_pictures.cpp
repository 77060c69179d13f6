// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/qt/qt_pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

#include <cstdint>
#include <cstdlib>

#include "platform/qt/qt_picture.h"
#include "platform/qt/wmf_render.h"

namespace padix::platform {
namespace {

// Overlay and clip pictures are small; anything larger is not a picture we should hold.
constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

QString local_name(const std::string& path) { return QString::fromStdString(path); }

unsigned byte_at(const QByteArray& d, qsizetype at) { return static_cast<unsigned char>(d[at]); }
unsigned le16(const QByteArray& d, qsizetype at) { return byte_at(d, at) | (byte_at(d, at + 1) << 8); }
std::uint32_t le32(const QByteArray& d, qsizetype at) {
  return le16(d, at) | (static_cast<std::uint32_t>(le16(d, at + 2)) << 16);
}

// Qt's BMP, GIF and JPEG readers fill a cut file's missing part with grey or black and call
// it a success. These walks tell a whole file from a cut one; other formats are left to Qt.

// An uncompressed BMP must hold every row its header announces.
bool bmp_complete(const QByteArray& d) {
  if (d.size() < 26) return false;
  const std::uint32_t offset = le32(d, 10);
  const std::uint32_t info = le32(d, 14);
  std::int64_t width = 0;
  std::int64_t height = 0;
  unsigned bits = 0;
  std::uint32_t compression = 0;
  if (info == 12) {
    width = le16(d, 18);
    height = le16(d, 20);
    bits = le16(d, 24);
  } else {
    if (d.size() < 34) return false;
    width = static_cast<std::int32_t>(le32(d, 18));
    height = static_cast<std::int32_t>(le32(d, 22));
    bits = le16(d, 28);
    compression = le32(d, 30);
  }
  if (compression != 0 && compression != 3) return true;  // run-length data: Qt checks it
  // Beyond these no real BMP goes, and the sums below stay far from overflowing.
  if (bits == 0 || bits > 64 || std::abs(width) > 65536 || std::abs(height) > 65536) return false;
  const std::int64_t stride = ((std::abs(width) * bits + 31) / 32) * 4;
  return static_cast<std::int64_t>(offset) + stride * std::abs(height) <= d.size();
}

// Data sub-blocks up to their terminator; false when the data ends first.
bool skip_gif_blocks(const QByteArray& d, qsizetype& at) {
  while (at < d.size()) {
    const unsigned n = byte_at(d, at++);
    if (n == 0) return true;
    at += n;
  }
  return false;
}

bool gif_complete(const QByteArray& d) {
  if (d.size() < 13) return false;
  qsizetype at = 13;
  if (byte_at(d, 10) & 0x80) at += 3 * (qsizetype{1} << ((byte_at(d, 10) & 7) + 1));
  bool image_seen = false;
  while (at < d.size()) {
    const unsigned kind = byte_at(d, at++);
    if (kind == 0x3B) return image_seen;
    if (kind == 0x21) {
      if (++at > d.size() || !skip_gif_blocks(d, at)) return false;
    } else if (kind == 0x2C) {
      if (at + 9 > d.size()) return false;
      const unsigned packed = byte_at(d, at + 8);
      at += 9;
      if (packed & 0x80) at += 3 * (qsizetype{1} << ((packed & 7) + 1));
      if (++at > d.size() || !skip_gif_blocks(d, at)) return false;  // code size, then data
      image_seen = true;
    } else {
      return false;
    }
  }
  // Some writers leave out the trailer; the pictures themselves are whole.
  return image_seen && at == d.size();
}

// Segments up to each scan, entropy-coded data up to the next marker, until the end marker.
bool jpeg_complete(const QByteArray& d) {
  if (d.size() < 4 || byte_at(d, 0) != 0xFF || byte_at(d, 1) != 0xD8) return false;
  qsizetype at = 2;
  while (at + 1 < d.size()) {
    if (byte_at(d, at) != 0xFF) return false;
    const unsigned marker = byte_at(d, at + 1);
    at += 2;
    if (marker == 0xFF) {  // fill byte
      --at;
      continue;
    }
    if (marker == 0xD9) return true;
    if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;
    if (at + 2 > d.size()) return false;
    const unsigned length = (byte_at(d, at) << 8) | byte_at(d, at + 1);
    if (length < 2) return false;
    at += length;
    if (at > d.size()) return false;
    if (marker == 0xDA) {
      // Scan data: runs until a marker that is neither a stuffed zero nor a restart.
      while (at + 1 < d.size()) {
        if (byte_at(d, at) == 0xFF) {
          const unsigned next = byte_at(d, at + 1);
          if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7) && next != 0xFF) break;
          if (next == 0xFF) {
            ++at;
            continue;
          }
          at += 2;
        } else {
          ++at;
        }
      }
      if (at + 1 >= d.size()) return false;
    }
  }
  return false;
}

bool complete(const QByteArray& data, const QByteArray& format) {
  if (format == "bmp") return bmp_complete(data);
  if (format == "gif") return gif_complete(data);
  if (format == "jpeg" || format == "jpg") return jpeg_complete(data);
  return true;
}

QImage decode_raster(const QByteArray& data) {
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  if (!complete(data, reader.format().toLower())) return {};
  QImage image = reader.read();
  if (image.isNull()) return {};
  // A reader that had to stop early (a cut file) says so; such a picture is not shown half.
  if (reader.error() != QImageReader::UnknownError) return {};
  return image;
}

}  // namespace

std::shared_ptr<const Picture> QtPictures::load(const std::string& path) {
  // Only ordinary files: a name such as /dev/zero would never end.
  if (!QFileInfo(local_name(path)).isFile()) return nullptr;
  QFile file(local_name(path));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray data = file.read(kMaxFileBytes + 1);
  if (data.isEmpty() || data.size() > kMaxFileBytes) return nullptr;

  QImage image = looks_like_wmf(data) ? render_wmf_file(path) : decode_raster(data);
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) return nullptr;
  return std::make_shared<QtPicture>(std::move(image));
}

bool QtPictures::save_bmp(const Picture& picture, const std::string& path) {
  const auto* qt = dynamic_cast<const QtPicture*>(&picture);
  if (!qt || qt->image().isNull()) return false;
  // A BMP has no transparency to speak of: what is see-through is written on white.
  QImage flat;
  if (qt->image().hasAlphaChannel()) {
    flat = QImage(qt->image().size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, qt->image());
  } else {
    flat = qt->image().convertToFormat(QImage::Format_RGB32);
  }
  // Written beside the target and renamed over it, so a failed save leaves the old file.
  QSaveFile out(local_name(path));
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (!flat.save(&out, "BMP")) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}

}  // namespace padix::platform
