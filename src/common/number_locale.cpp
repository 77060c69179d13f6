// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "common/number_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "common/failure.h"
#include "common/numbers.h"
#include "common/text.h"

namespace padix {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Locale data comes in the locale's code set; ours is UTF-8 inside.
std::string to_utf8(const char* s, bool utf8_codeset) {
  if (s == nullptr) return {};
  if (utf8_codeset) return s;
  return from_cp1252(s);
}

bool starts_with_at(std::string_view s, std::size_t i, const std::string& part) {
  return !part.empty() && s.compare(i, part.size(), part) == 0;
}

}  // namespace

NumberLocale NumberLocale::from_locale_name(const char* name, bool* found) {
  NumberLocale out;
  locale_t loc = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
  if (found != nullptr) *found = loc != static_cast<locale_t>(nullptr);
  if (loc == static_cast<locale_t>(nullptr)) return out;
  const char* codeset = nl_langinfo_l(CODESET, loc);
  const bool utf8 = codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 ||
                                           std::strcmp(codeset, "utf8") == 0);
  std::string dec = to_utf8(nl_langinfo_l(RADIXCHAR, loc), utf8);
  std::string sep = to_utf8(nl_langinfo_l(THOUSEP, loc), utf8);
  freelocale(loc);
  if (!dec.empty()) out.decimal_ = dec;
  if (sep != out.decimal_) out.thousands_ = sep;
  return out;
}

NumberLocale NumberLocale::from_environment() { return from_locale_name("", nullptr); }

std::optional<NumberLocale> NumberLocale::named(const std::string& name) {
  bool found = false;
  NumberLocale l = from_locale_name(name.c_str(), &found);
  if (!found) return std::nullopt;
  return l;
}

bool NumberLocale::counts_as_number(std::string_view text) const {
  const std::string t = trim(text);
  std::size_t i = 0;
  const std::size_t n = t.size();
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n) {
    if (is_digit(t[i])) {
      ++i, ++digits;
    } else if (digits > 0 && is_digit(t[i - 1]) && starts_with_at(t, i, thousands_) &&
               i + thousands_.size() < n && is_digit(t[i + thousands_.size()])) {
      i += thousands_.size();
    } else {
      break;
    }
  }
  if (starts_with_at(t, i, decimal_)) {
    i += decimal_.size();
    while (i < n && is_digit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < n && is_digit(t[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  return i == n;
}

double NumberLocale::value(std::string_view text) const {
  if (decimal_ != "." && text.find(decimal_) != std::string_view::npos &&
      counts_as_number(text)) {
    std::string plain;
    const std::string t = trim(text);
    for (std::size_t i = 0; i < t.size();) {
      if (starts_with_at(t, i, thousands_)) {
        i += thousands_.size();
      } else if (starts_with_at(t, i, decimal_)) {
        plain += '.';
        i += decimal_.size();
      } else {
        plain += t[i++];
      }
    }
    return leading_number(plain);
  }
  return leading_number(text);
}

std::string NumberLocale::write(double v) const {
  if (!std::isfinite(v)) throw Failure(fail::overflow);
  if (v == 0) v = 0;  // no "-0"
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  std::string out;
  for (const char* c = buf; c != r.ptr; ++c) {
    if (*c == '.')
      out += decimal_;
    else if (*c == 'e')
      out += 'E';
    else
      out += *c;
  }
  return out;
}

namespace {
NumberLocale& current() {
  static NumberLocale l = NumberLocale::from_environment();
  return l;
}
}  // namespace

const NumberLocale& number_locale() { return current(); }
void set_number_locale(const NumberLocale& l) { current() = l; }

}  // namespace padix
