// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Numbers in the memory register follow the user's locale (LC_NUMERIC from the environment):
// which texts count as numbers, and how results are written back. The program's own global
// locale is never consulted or changed.
#include <optional>
#include <string>
#include <string_view>

namespace padix {

class NumberLocale {
 public:
  // The "C" conventions: "." as decimal separator, no grouping.
  NumberLocale() = default;
  // LC_ALL / LC_NUMERIC / LANG as the C library reads them; "C" when that locale is missing.
  static NumberLocale from_environment();
  // A named locale such as "ca_ES.UTF-8"; nullopt when it is not installed.
  static std::optional<NumberLocale> named(const std::string& name);

  const std::string& decimal_point() const { return decimal_; }
  const std::string& thousands_separator() const { return thousands_; }

  // With blanks removed at both ends: an optional sign, digits with the locale's decimal
  // separator and digit grouping, an optional exponent. The empty text is no number.
  bool counts_as_number(std::string_view text) const;

  // The value of a text: its leading number in the "." notation (0 when none). A text that is
  // a whole number in the locale's own notation, decimal separator included, is read in that
  // notation, so a result written back as "2,5" reads again as 2.5.
  double value(std::string_view text) const;

  // Shortest general form (up to 15 significant digits, no trailing fractional zeros) with the
  // locale's decimal separator. A value that is not finite is an overflow failure.
  std::string write(double v) const;

 private:
  static NumberLocale from_locale_name(const char* name, bool* found);
  std::string decimal_ = ".";
  std::string thousands_;
};

// The locale the memory commands use: from the environment on first use.
const NumberLocale& number_locale();
void set_number_locale(const NumberLocale& l);

}  // namespace padix
