// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// What kind of picture some bytes are, and how large they unpack, told from their first bytes,
// so a board's pictures are checked before any decoder sees them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace padix::obf {

inline constexpr std::uint32_t kMaxPictureSide = 8000;
inline constexpr std::uint64_t kMaxPicturePixels = 40'000'000;

struct PictureKind {
  std::string extension;  // "png", "jpg", "gif", "bmp", "svg"
  std::string content_type;
  std::uint32_t width = 0;  // 0 when not told (SVG)
  std::uint32_t height = 0;
};

// nullopt for bytes that are none of the kinds taken.
std::optional<PictureKind> sniff_picture(std::string_view bytes);

// True for a picture that would unpack past the limits above, or that tells no size.
bool too_large(const PictureKind& k);

// The bytes of a "data:" URI (base64 or percent-encoded); nullopt for a malformed one.
std::optional<std::string> data_uri_bytes(std::string_view uri, std::size_t max_bytes);

}  // namespace padix::obf
