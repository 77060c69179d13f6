// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "i18n/filters.h"

#include "i18n/messages.h"

namespace padix {

std::string tradueix_filtre(const std::string& filter) {
  std::string out;
  std::size_t start = 0;
  for (int piece = 0;; ++piece) {
    const std::size_t bar = filter.find('|', start);
    const std::string part = filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    // Names and patterns alternate: even pieces are names.
    out += piece % 2 == 0 ? tradueix(part) : part;
    if (bar == std::string::npos) return out;
    out += '|';
    start = bar + 1;
  }
}

}  // namespace padix
