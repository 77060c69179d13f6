// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "reader_options.h"

#include <cctype>

#include "common/numbers.h"
#include "common/text.h"

namespace padix::reader {
namespace {

bool option_at(const std::string& s, std::size_t i) {
  if (i + 2 >= s.size()) return false;
  if (s[i] != '/' || s[i + 2] != ':') return false;
  const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i + 1])));
  return key == 'F' || key == 'I' || key == 'L' || key == 'V';
}

struct Found {
  char key;
  std::size_t at;     // where "/X:" starts
  std::size_t value;  // where its value starts
};

int number(const std::string& text) {
  const double v = leading_number(text);
  if (v > 2147483647.0) return 2147483647;
  if (v < -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace

Options parse_options(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& a : args) {
    if (!line.empty()) line += ' ';
    line += a;
  }
  // An option starts the line, follows a blank, or follows another option's colon directly.
  std::vector<Found> found;
  for (std::size_t i = 0; i + 2 < line.size(); ++i) {
    const bool boundary = i == 0 || line[i - 1] == ' ' || (!found.empty() && found.back().value == i);
    if (boundary && option_at(line, i)) {
      found.push_back({static_cast<char>(std::toupper(static_cast<unsigned char>(line[i + 1]))), i, i + 3});
      i += 2;
    }
  }
  Options out;
  for (std::size_t k = 0; k < found.size(); ++k) {
    const std::size_t end = k + 1 < found.size() ? found[k + 1].at : line.size();
    const std::string raw = line.substr(found[k].value, end - found[k].value);
    if (found[k].key == 'F') {
      const std::string name = trim(raw);
      if (!name.empty()) out.file = name;
      continue;
    }
    const std::string word = trim(raw).substr(0, trim(raw).find(' '));
    if (word.empty()) continue;
    switch (found[k].key) {
      case 'I': {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
        if (std::isdigit(static_cast<unsigned char>(word[0])))
          out.language = number(word);
        else
          out.language = c;
        break;
      }
      case 'L':
        out.speaker = number(word);
        break;
      case 'V':
        out.speed = number(word);
        break;
      default:
        break;
    }
  }
  return out;
}

}  // namespace padix::reader
