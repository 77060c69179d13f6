// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Asked before a running text starts a program or opens a document, so a template from
// elsewhere cannot start anything the user did not allow.
#include <string>

namespace padix {

class ProgramGate {
 public:
  virtual ~ProgramGate() = default;
  // `line`: the command line or document as the text gives it (before the catalogue's path is
  // put in); `from_clipboard`: the text came from the clipboard (RCW). False refuses the start.
  virtual bool may_start(const std::string& line, bool from_clipboard) = 0;
};

}  // namespace padix
