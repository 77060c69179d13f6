// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "common/numbers.h"

#include <cmath>
#include <charconv>
#include <system_error>

#include "common/failure.h"

namespace padix {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Length of the number at the start of s (after blanks), 0 when there is none.
std::size_t number_span(std::string_view s, std::size_t start) {
  std::size_t i = start;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  // An exponent only counts when digits follow it.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t k = j;
    while (k < s.size() && is_digit(s[k])) ++k;
    if (k > j) i = k;
  }
  return i - start;
}

}  // namespace

double leading_number(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && is_blank(text[start])) ++start;
  const std::size_t n = number_span(text, start);
  if (n == 0) return 0.0;
  // Never through the C library's conversion: it follows the process locale, which Qt takes
  // from the desktop ("2,5" on a Catalan one).
  std::string_view part = text.substr(start, n);
  if (part.front() == '+') part.remove_prefix(1);
  double v = 0.0;
  const auto r = std::from_chars(part.data(), part.data() + part.size(), v);
  if (r.ec == std::errc::result_out_of_range) return 0.0;
  return std::isfinite(v) ? v : 0.0;
}

bool is_plain_number(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && is_blank(text[start])) ++start;
  std::size_t end = text.size();
  while (end > start && is_blank(text[end - 1])) --end;
  if (end == start) return false;
  return number_span(text.substr(0, end), start) == end - start;
}

double round_half_even(double v) { return std::nearbyint(v); }

std::optional<i16> try_i16(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = round_half_even(v);
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<i16>(r);
}

i16 to_i16(double v) {
  if (auto r = try_i16(v)) return *r;
  throw Failure(fail::overflow);
}

std::string format_integer(long long v) { return std::to_string(v); }

}  // namespace padix
