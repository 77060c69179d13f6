// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The engine on the fake platform with a target window, for the command tests.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "actions/commands/command_interpreter.h"
#include "common/number_locale.h"
#include "actions/execute_text.h"
#include "unit/actions/engine_fixture.h"

namespace padix::testing_support {

class CommandTest : public EngineTest {
 protected:
  platform::WindowId target = 0;

  CommandTest() {
    set_number_locale(NumberLocale());
    target = launch("Editor");
  }
  ~CommandTest() override { set_number_locale(NumberLocale()); }

  void run(const std::string& text) { executa_text(e, text); }
  std::string typed() const { return fp.keys.typed_text(target); }

  // Switches the memory commands to a locale with "," as decimal separator; false when the
  // machine has none installed.
  static bool use_comma_locale() {
    for (const char* name : {"ca_ES.UTF-8", "es_ES.UTF-8", "ca_ES.utf8", "es_ES.utf8"}) {
      if (auto l = NumberLocale::named(name); l && l->decimal_point() == ",") {
        set_number_locale(*l);
        return true;
      }
    }
    return false;
  }
};

}  // namespace padix::testing_support
