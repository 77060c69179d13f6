#include "platform/qt/wmf_render.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace padix::platform {
namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr int kPlaceableBytes = 22;
// Larger pictures are scaled down to this many pixels on their longer side: a hostile header
// must not make us allocate gigabytes.
constexpr double kMaxSide = 4096.0;
constexpr double kScreenDpi = 96.0;

std::uint16_t u16(const QByteArray& d, qsizetype at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(d[at]) |
                                    (static_cast<unsigned char>(d[at + 1]) << 8));
}
std::int16_t s16(const QByteArray& d, qsizetype at) { return static_cast<std::int16_t>(u16(d, at)); }
std::uint32_t u32(const QByteArray& d, qsizetype at) {
  return static_cast<std::uint32_t>(u16(d, at)) | (static_cast<std::uint32_t>(u16(d, at + 2)) << 16);
}

struct Placeable {
  bool present = false;
  int left = 0, top = 0, right = 0, bottom = 0;
  int inch = 0;
};

// Offset of the standard header, or -1 when the data is no metafile.
qsizetype header_offset(const QByteArray& data, Placeable* placeable) {
  qsizetype at = 0;
  if (data.size() >= 4 && u32(data, 0) == kPlaceableKey) {
    if (data.size() < kPlaceableBytes) return -1;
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
  if (data.size() < at + 18) return -1;
  const std::uint16_t type = u16(data, at);
  const std::uint16_t header_words = u16(data, at + 2);
  const std::uint16_t version = u16(data, at + 4);
  if ((type != 1 && type != 2) || header_words != 9 || (version != 0x0100 && version != 0x0300))
    return -1;
  return at;
}

// Walks the records: each must fit in the data, and the last must be the end record.
bool records_hold_together(const QByteArray& data, qsizetype header) {
  qsizetype at = header + 18;
  while (at + 6 <= data.size()) {
    const std::uint32_t words = u32(data, at);
    const std::uint16_t function = u16(data, at + 4);
    if (function == 0) return words >= 3;
    if (words < 3 || static_cast<qsizetype>(words) > (data.size() - at) / 2) return false;
    at += static_cast<qsizetype>(words) * 2;
  }
  return false;
}

int collect(void* context, char* buffer, int length) {
  auto* out = static_cast<std::vector<char>*>(context);
  if (length > 0) out->insert(out->end(), buffer, buffer + length);
  return length;
}

class Api {
 public:
  Api() {
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    // Quiet: a bad picture is reported by returning nothing, not on the terminal.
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

bool looks_like_wmf(const QByteArray& data) { return header_offset(data, nullptr) >= 0; }

QImage render_wmf(const QByteArray& data) {
  Placeable placeable;
  const qsizetype header = header_offset(data, &placeable);
  if (header < 0 || !records_hold_together(data, header)) return {};

  Api api;
  if (!api.get()) return {};
  wmf_gd_t* device = WMF_GD_GetData(api.get());
  if (!(device->flags & WMF_GD_SUPPORTS_PNG)) return {};

  // libwmf reads from the buffer it is given without changing it.
  QByteArray copy = data;
  auto* bytes = reinterpret_cast<unsigned char*>(copy.data());
  if (wmf_mem_open(api.get(), bytes, static_cast<long>(copy.size())) != wmf_E_None) return {};

  wmfD_Rect frame{};
  if (wmf_scan(api.get(), 0, &frame) != wmf_E_None) return {};

  double width = 0;
  double height = 0;
  if (placeable.present && placeable.inch > 0 && placeable.right != placeable.left &&
      placeable.bottom != placeable.top) {
    // The picture is the placeable frame, as Windows shows it; libwmf's own scan box is
    // only the drawn part. Its device units are points, counted from the window origin,
    // which such files set to the frame's corner.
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

  std::vector<char> png;
  device->type = wmf_gd_png;
  device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
  device->sink.context = &png;
  device->sink.function = collect;
  if (wmf_play(api.get(), 0, &frame) != wmf_E_None || png.empty()) return {};

  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                          static_cast<int>(png.size()), "PNG"))
    return {};
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace padix::platform
