// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Number rules shared by the whole program: 16-bit signed values, the leading-number
// rule for reading text, and rounding halves to even.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace padix {

using i16 = std::int16_t;

// The leading number of a text ("." as decimal point, blanks before it skipped); 0 when the
// text does not start with one.
double leading_number(std::string_view text);

// True when the whole text, blanks around it aside, is a number in the "." notation.
bool is_plain_number(std::string_view text);

// Nearest integer, halves to even.
double round_half_even(double v);

// Rounded to a 16-bit value; throws Failure(overflow) when it does not fit.
i16 to_i16(double v);

// As to_i16, but out-of-range values give nullopt instead of a failure.
std::optional<i16> try_i16(double v);

// Plain decimal, as the program writes numbers into texts and files.
std::string format_integer(long long v);

}  // namespace padix
