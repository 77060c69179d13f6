// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/obf/picture_sniff.h"

namespace padix::obf {

namespace {

std::uint32_t be32(std::string_view b, std::size_t at) {
  return (std::uint32_t{static_cast<unsigned char>(b[at])} << 24) |
         (std::uint32_t{static_cast<unsigned char>(b[at + 1])} << 16) |
         (std::uint32_t{static_cast<unsigned char>(b[at + 2])} << 8) | static_cast<unsigned char>(b[at + 3]);
}
std::uint32_t be16(std::string_view b, std::size_t at) {
  return (std::uint32_t{static_cast<unsigned char>(b[at])} << 8) | static_cast<unsigned char>(b[at + 1]);
}
std::uint32_t le16(std::string_view b, std::size_t at) {
  return (std::uint32_t{static_cast<unsigned char>(b[at + 1])} << 8) | static_cast<unsigned char>(b[at]);
}
std::uint32_t le32abs(std::string_view b, std::size_t at) {
  const auto v = static_cast<std::int32_t>(le16(b, at) | (le16(b, at + 2) << 16));
  return v < 0 ? static_cast<std::uint32_t>(-static_cast<std::int64_t>(v)) : static_cast<std::uint32_t>(v);
}

bool jpeg_size(std::string_view b, PictureKind& k) {
  std::size_t i = 2;
  while (i + 9 < b.size()) {
    if (static_cast<unsigned char>(b[i]) != 0xFF) return false;
    const unsigned char marker = static_cast<unsigned char>(b[i + 1]);
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    const std::uint32_t len = be16(b, i + 2);
    if ((marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      k.height = be16(b, i + 5);
      k.width = be16(b, i + 7);
      return true;
    }
    if (len < 2) return false;
    i += 2 + len;
  }
  return false;
}

}  // namespace

std::optional<PictureKind> sniff_picture(std::string_view b) {
  PictureKind k;
  if (b.size() >= 24 && b.substr(0, 8) == "\x89PNG\r\n\x1a\n" && b.substr(12, 4) == "IHDR") {
    k = {"png", "image/png", be32(b, 16), be32(b, 20)};
  } else if (b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8) {
    k = {"jpg", "image/jpeg"};
    if (!jpeg_size(b, k)) return std::nullopt;
  } else if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) {
    k = {"gif", "image/gif", le16(b, 6), le16(b, 8)};
  } else if (b.size() >= 26 && b.substr(0, 2) == "BM") {
    k = {"bmp", "image/bmp", le32abs(b, 18), le32abs(b, 22)};
  } else {
    const std::string_view head = b.substr(0, 2048);
    if (head.find("<svg") == std::string_view::npos) return std::nullopt;
    k = {"svg", "image/svg+xml"};
    return k;
  }
  return k;
}

bool too_large(const PictureKind& k) {
  if (k.extension == "svg") return false;
  return k.width == 0 || k.height == 0 || k.width > kMaxPictureSide || k.height > kMaxPictureSide ||
         std::uint64_t{k.width} * k.height > kMaxPicturePixels;
}

std::optional<std::string> data_uri_bytes(std::string_view uri, std::size_t max_bytes) {
  if (uri.substr(0, 5) != "data:") return std::nullopt;
  const std::size_t comma = uri.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::string_view meta = uri.substr(5, comma - 5);
  const std::string_view body = uri.substr(comma + 1);
  const bool base64 = meta.size() >= 7 && meta.substr(meta.size() - 7) == ";base64";
  std::string out;
  if (base64) {
    if (body.size() / 4 * 3 > max_bytes + 3) return std::nullopt;
    std::uint32_t acc = 0;
    int bits = 0;
    for (const char c : body) {
      int v;
      if (c >= 'A' && c <= 'Z') v = c - 'A';
      else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
      else if (c >= '0' && c <= '9') v = c - '0' + 52;
      else if (c == '+' || c == '-') v = 62;
      else if (c == '/' || c == '_') v = 63;
      else if (c == '=' || c == ' ' || c == '\n' || c == '\r') continue;
      else return std::nullopt;
      acc = (acc << 6) | static_cast<std::uint32_t>(v);
      bits += 6;
      if (bits >= 8) {
        bits -= 8;
        out += static_cast<char>((acc >> bits) & 0xFF);
      }
    }
  } else {
    auto hex = [](char c) {
      return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    for (std::size_t i = 0; i < body.size(); ++i) {
      if (body[i] == '%' && i + 2 < body.size() && hex(body[i + 1]) >= 0 && hex(body[i + 2]) >= 0) {
        out += static_cast<char>(hex(body[i + 1]) * 16 + hex(body[i + 2]));
        i += 2;
      } else {
        out += body[i];
      }
    }
  }
  if (out.size() > max_bytes) return std::nullopt;
  return out;
}

}  // namespace padix::obf
