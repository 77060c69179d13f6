// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The serial tablet's position stream: "^", X, Y and a trailer, cut anywhere by the line.
// Once a frame is found the stream's alignment is kept, so a coordinate of 94 (the byte "^")
// or the trailer is never read as the start of a packet; the alignment is looked for again
// only when the expected "^" is missing.
#include <optional>
#include <string>

#include "common/numbers.h"

namespace padix::devices {

struct PuntNova {
  i16 x = 0, y = 0;
  friend bool operator==(const PuntNova&, const PuntNova&) = default;
};

class ReceptorPaquets {
 public:
  // Every whole packet of the bytes counts in order; the last one is returned. A coordinate
  // of 120 or more gives (0, 0). A packet cut short waits for the rest of itself.
  std::optional<PuntNova> rep(const std::string& bytes);
  // Packets decoded by the last rep().
  int decodificats() const { return decoded_; }
  void buida();

  static constexpr std::size_t kLlargadaMinima = 4;  // "^", X, Y and one trailer byte
  static constexpr std::size_t kLlargadaMaxima = 8;

 private:
  bool sincronitza();
  // A frame of length l starting at p ends in the trailer and is followed by the next "^".
  bool confirma(std::size_t p, std::size_t l) const;

  std::string buf_;
  bool aligned_ = false;
  std::size_t length_ = 0;  // learned from the stream; 0 until then
  char trailer_ = '\r';     // the packet's last byte, learned from the stream
  int decoded_ = 0;
};

}  // namespace padix::devices
