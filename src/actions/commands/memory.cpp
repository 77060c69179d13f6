// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/commands/memory.h"

#include "actions/commands/command_interpreter.h"
#include "actions/execute_text.h"
#include "common/number_locale.h"
#include "common/failure.h"

namespace padix {

namespace {

// Byte length of the UTF-8 character starting at s[i].
std::size_t char_len(const std::string& s, std::size_t i) {
  std::size_t j = i + 1;
  while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
  return j - i;
}

// Position just after the brace that closes the "{" at `open`; npos when it never closes.
std::size_t branch_end(const std::string& t, std::size_t open) {
  int depth = 1;
  for (std::size_t i = open + 1; i < t.size(); ++i) {
    if (t[i] == '{') {
      ++depth;
    } else if (t[i] == '}') {
      if (--depth == 0) return i;
    }
  }
  return std::string::npos;
}

// The text between the braces of a branch opening at `open`; to the end when it never closes.
std::string branch_text(const std::string& t, std::size_t open, std::size_t close) {
  return close == std::string::npos ? t.substr(open + 1) : t.substr(open + 1, close - open - 1);
}

}  // namespace

void memoria_esborra(Engine& e) { e.state.memoria.clear(); }

void memoria_suma(Engine& e, const std::string& a) {
  const NumberLocale& loc = number_locale();
  if (loc.counts_as_number(e.state.memoria))
    e.state.memoria = loc.write(loc.value(e.state.memoria) + loc.value(a));
  else
    e.state.memoria += a;
}

void memoria_resta(Engine& e, const std::string& a) {
  const NumberLocale& loc = number_locale();
  if (loc.counts_as_number(e.state.memoria))
    e.state.memoria = loc.write(loc.value(e.state.memoria) - loc.value(a));
}

void memoria_recupera(Engine& e) {
  // A copy: the text may change the register while it runs.
  const std::string text = e.state.memoria;
  executa_text(e, text);
}

void executa_condicional(Engine& e, const std::string& command_text) {
  // The value starts after "{|SIM" and the character that follows it.
  if (command_text.size() <= 5) throw Failure(fail::invalid_argument);
  const std::size_t start = 5 + char_len(command_text, 5);
  const std::size_t blank = command_text.find(' ', start);
  if (blank == std::string::npos) throw Failure(fail::invalid_argument);
  const std::string value = command_text.substr(start, blank - start);

  const std::size_t first_open = command_text.find('{', start);
  if (first_open == std::string::npos) return;
  const std::size_t first_close = branch_end(command_text, first_open);
  if (value == e.state.memoria) {
    executa_text(e, branch_text(command_text, first_open, first_close));
    return;
  }
  if (first_close == std::string::npos) return;
  const std::size_t second_open = command_text.find('{', first_close + 1);
  if (second_open == std::string::npos) return;
  executa_text(e, branch_text(command_text, second_open, branch_end(command_text, second_open)));
}

}  // namespace padix
