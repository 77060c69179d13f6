// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "devices/packet_stream.h"

namespace padix::devices {

namespace {

// A line that never shows a frame must not make the buffer grow.
constexpr std::size_t kMaxBuffer = 256;

}  // namespace

void ReceptorPaquets::buida() {
  buf_.clear();
  aligned_ = false;
  decoded_ = 0;
}

bool ReceptorPaquets::confirma(std::size_t p, std::size_t l) const {
  if (p + l > buf_.size() || buf_[p + l - 1] != trailer_) return false;
  // Followed by the next packet's "^", or ending the bytes that came: a whole packet.
  return p + l == buf_.size() || buf_[p + l] == '^';
}

bool ReceptorPaquets::sincronitza() {
  const std::size_t hi = length_ ? length_ : kLlargadaMaxima;
  const std::size_t lo = length_ ? length_ : kLlargadaMinima;
  // The shortest packet that fits wins: a longer one could span a packet and a half.
  for (std::size_t l = lo; l <= hi; ++l) {
    for (std::size_t p = buf_.find('^'); p != std::string::npos; p = buf_.find('^', p + 1)) {
      if (confirma(p, l)) {
        buf_.erase(0, p);
        aligned_ = true;
        length_ = l;
        return true;
      }
    }
  }
  std::size_t keep = std::string::npos;  // first start the bytes to come may still confirm
  for (std::size_t p = buf_.find('^'); p != std::string::npos; p = buf_.find('^', p + 1))
    if (p + hi >= buf_.size()) {
      keep = p;
      break;
    }
  if (buf_.size() > 4 * kLlargadaMaxima && length_ == 0) {
    // No frame ends in the expected trailer: learn it from a start that repeats twice at the
    // same distance.
    for (std::size_t p = buf_.find('^'); p != std::string::npos; p = buf_.find('^', p + 1)) {
      for (std::size_t l = kLlargadaMinima; l <= kLlargadaMaxima; ++l) {
        if (p + 2 * l >= buf_.size()) break;
        const char t = buf_[p + l - 1];
        if (t != '^' && buf_[p + l] == '^' && buf_[p + 2 * l] == '^' && buf_[p + 2 * l - 1] == t) {
          trailer_ = t;
          return sincronitza();
        }
      }
    }
  }
  if (keep == std::string::npos)
    buf_.clear();
  else
    buf_.erase(0, keep);
  if (buf_.size() > kMaxBuffer) buf_.erase(0, buf_.size() - kLlargadaMaxima);
  return false;
}

std::optional<PuntNova> ReceptorPaquets::rep(const std::string& bytes) {
  decoded_ = 0;
  std::optional<PuntNova> last;
  buf_ += bytes;
  for (;;) {
    if (!aligned_ && !sincronitza()) break;
    if (buf_.size() < length_) break;
    if (buf_[0] != '^' || buf_[length_ - 1] != trailer_) {
      // A byte was lost or added on the line: look for the frames again.
      aligned_ = false;
      buf_.erase(0, 1);
      continue;
    }
    const int x = static_cast<unsigned char>(buf_[1]);
    const int y = static_cast<unsigned char>(buf_[2]);
    last = (x >= 120 || y >= 120) ? PuntNova{} : PuntNova{static_cast<i16>(x), static_cast<i16>(y)};
    ++decoded_;
    buf_.erase(0, length_);
  }
  if (buf_.size() > kMaxBuffer) {
    buf_.erase(0, buf_.size() - kLlargadaMaxima);
    aligned_ = false;
  }
  return last;
}

}  // namespace padix::devices
