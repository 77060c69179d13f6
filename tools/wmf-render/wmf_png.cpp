// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "wmf_png.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace padix::wmf {
namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr std::size_t kPlaceableBytes = 22;
constexpr std::size_t kHeaderBytes = 18;
// A hostile header must not make us allocate gigabytes.
constexpr double kMaxSide = 4096.0;
constexpr double kScreenDpi = 96.0;

std::uint16_t u16(const std::string& d, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(d[at]) |
                                    (static_cast<unsigned char>(d[at + 1]) << 8));
}
std::int16_t s16(const std::string& d, std::size_t at) { return static_cast<std::int16_t>(u16(d, at)); }
std::uint32_t u32(const std::string& d, std::size_t at) {
  return static_cast<std::uint32_t>(u16(d, at)) | (static_cast<std::uint32_t>(u16(d, at + 2)) << 16);
}

struct Placeable {
  bool present = false;
  int left = 0, top = 0, right = 0, bottom = 0;
  int inch = 0;
};

// Offset of the standard header; npos when the data is no metafile.
std::size_t header_offset(const std::string& data, Placeable* placeable) {
  std::size_t at = 0;
  if (data.size() >= 4 && u32(data, 0) == kPlaceableKey) {
    if (data.size() < kPlaceableBytes) return std::string::npos;
    if (placeable) {
      placeable->present = true;
      placeable->left = s16(data, 6);
      placeable->top = s16(data, 8);
      placeable->right = s16(data, 10);
      placeable->bottom = s16(data, 12);
      placeable->inch = u16(data, 14);
    }
    at = kPlaceableBytes;
  }
  if (data.size() < at + kHeaderBytes) return std::string::npos;
  const std::uint16_t type = u16(data, at);
  const std::uint16_t header_words = u16(data, at + 2);
  const std::uint16_t version = u16(data, at + 4);
  if ((type != 1 && type != 2) || header_words != 9 || (version != 0x0100 && version != 0x0300))
    return std::string::npos;
  return at;
}

int collect(void* context, char* buffer, int length) {
  auto* out = static_cast<std::string*>(context);
  if (length > 0) out->append(buffer, static_cast<std::size_t>(length));
  return length;
}

class Api {
 public:
  Api() {
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api_, flags, &options) != wmf_E_None) {
      if (api_) wmf_api_destroy(api_);
      api_ = nullptr;
    }
  }
  ~Api() {
    if (api_) wmf_api_destroy(api_);
  }
  Api(const Api&) = delete;
  Api& operator=(const Api&) = delete;
  wmfAPI* get() const { return api_; }

 private:
  wmfAPI* api_ = nullptr;
};

}  // namespace

bool structure_ok(const std::string& data) {
  const std::size_t header = header_offset(data, nullptr);
  if (header == std::string::npos) return false;
  std::size_t at = header + kHeaderBytes;
  while (at + 6 <= data.size()) {
    const std::uint32_t words = u32(data, at);
    const std::uint16_t function = u16(data, at + 4);
    if (function == 0) return words >= 3;
    if (words < 3 || words > (data.size() - at) / 2) return false;
    at += static_cast<std::size_t>(words) * 2;
  }
  return false;
}

std::string render_png(const std::string& data) {
  Placeable placeable;
  if (!structure_ok(data) || header_offset(data, &placeable) == std::string::npos) return {};

  Api api;
  if (!api.get()) return {};
  wmf_gd_t* device = WMF_GD_GetData(api.get());
  if (!(device->flags & WMF_GD_SUPPORTS_PNG)) return {};

  // libwmf reads from the buffer without changing it, but wants it writable.
  std::string copy = data;
  auto* bytes = reinterpret_cast<unsigned char*>(copy.data());
  if (wmf_mem_open(api.get(), bytes, static_cast<long>(copy.size())) != wmf_E_None) return {};

  wmfD_Rect frame{};
  if (wmf_scan(api.get(), 0, &frame) != wmf_E_None) return {};

  double width = 0;
  double height = 0;
  if (placeable.present && placeable.inch > 0 && placeable.right != placeable.left &&
      placeable.bottom != placeable.top) {
    // The picture is the placeable frame, as Windows shows it; libwmf's scan box is only
    // the part with something drawn. Its device units are points counted from the window
    // origin, which such files set to the frame's corner.
    const double w_in = std::abs(placeable.right - placeable.left) / double(placeable.inch);
    const double h_in = std::abs(placeable.bottom - placeable.top) / double(placeable.inch);
    frame.TL.x = 0;
    frame.TL.y = 0;
    frame.BR.x = static_cast<float>(w_in * 72.0);
    frame.BR.y = static_cast<float>(h_in * 72.0);
    width = w_in * kScreenDpi;
    height = h_in * kScreenDpi;
  } else {
    unsigned int w = 0;
    unsigned int h = 0;
    if (wmf_display_size(api.get(), &w, &h, kScreenDpi, kScreenDpi) != wmf_E_None) return {};
    width = w;
    height = h;
  }
  if (!(frame.BR.x > frame.TL.x) || !(frame.BR.y > frame.TL.y) || !(width >= 1) ||
      !(height >= 1))
    return {};
  const double scale = std::min(1.0, kMaxSide / std::max(width, height));
  device->width = static_cast<unsigned int>(std::max(1.0, std::round(width * scale)));
  device->height = static_cast<unsigned int>(std::max(1.0, std::round(height * scale)));
  device->bbox = frame;

  std::string png;
  device->type = wmf_gd_png;
  device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
  device->sink.context = &png;
  device->sink.function = collect;
  if (wmf_play(api.get(), 0, &frame) != wmf_E_None) return {};
  return png;
}

}  // namespace padix::wmf
