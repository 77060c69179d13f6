// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Text helpers. Inside the program text is UTF-8; files, profile values and registry strings
// are Windows-1252 and are converted at the boundary with these functions.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace padix {

// Decodes UTF-8 into code points; an invalid byte becomes U+FFFD.
std::u32string utf8_decode(std::string_view s);
std::string utf8_encode(std::u32string_view s);
void utf8_append(std::string& out, char32_t c);

// Windows-1252 bytes to UTF-8. Bytes that Windows-1252 leaves undefined map to the C1 controls.
std::string from_cp1252(std::string_view bytes);

// UTF-8 to Windows-1252. Returns nullopt when a character cannot be held; `bad` then names
// the first such character.
std::optional<std::string> to_cp1252(std::string_view utf8, char32_t* bad = nullptr);

// The Windows-1252 code of one character, or -1.
int cp1252_code(char32_t c);

// Upper and lower case as Windows does it for the Latin letters of Windows-1252.
std::string upper(std::string_view s);
std::string lower(std::string_view s);
bool equals_ignore_case(std::string_view a, std::string_view b);

// Blanks removed (only the space character, as the program's trimming does).
std::string trim(std::string_view s);
std::string trim_left(std::string_view s);
std::string trim_right(std::string_view s);

// The first n characters (not bytes) of a UTF-8 text.
std::string utf8_left(std::string_view s, std::size_t n);
std::size_t utf8_length(std::string_view s);

// Position of needle in hay from byte `from`, ignoring case; npos when absent.
std::size_t find_ignore_case(std::string_view hay, std::string_view needle, std::size_t from = 0);

std::vector<std::string> split(std::string_view s, char sep);

}  // namespace padix
