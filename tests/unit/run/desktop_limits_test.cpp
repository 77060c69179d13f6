// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// What a desktop cannot do for a run is told once, in the user's language, through the notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/messages.h"
#include "platform/fake/fake_keys_windows.h"
#include "platform/fake/fake_services.h"
#include "run/desktop_limits.h"

namespace padix::run {
namespace {

struct NoticeRecorder : platform::Notices {
  void notify(const std::string& text) override { told.push_back(text); }
  std::vector<std::string> told;
};

TEST(DesktopLimits, ToldOnceAtTheFirstRunInTheUsersLanguage) {
  struct Case {
    bool window_list, movable;
    std::string_view language;
    std::vector<const char*> says;
  };
  const Case cases[] = {
      {false, true, kLanguageCatalan, {"les tecles no poden seguir les finestres"}},
      {false, true, kLanguageSpanish, {"las teclas no pueden seguir las ventanas"}},
      {true, false, kLanguageCatalan, {"no pot moure el ratolí"}},
      // Both limits in one notice: neither hides the other on the status line.
      {false, false, kLanguageSpanish, {"las teclas no pueden seguir", "no puede mover el ratón"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.window_list) + "/" + std::to_string(c.movable));
    platform::fake::FakeKeysAndWindows keys;
    keys.window_list = c.window_list;
    platform::fake::FakePointer pointer;
    pointer.movable = c.movable;
    NoticeRecorder notices;
    AvisLimitsEscriptori limits;
    set_language(c.language);
    limits.en_iniciar(keys, pointer, notices);
    limits.en_iniciar(keys, pointer, notices);  // a second run
    set_language(kLanguageCatalan);
    ASSERT_EQ(notices.told.size(), 1u);
    for (const char* s : c.says) EXPECT_NE(notices.told[0].find(s), std::string::npos) << notices.told[0];
  }
}

TEST(DesktopLimits, ADesktopThatCanDoEverythingSaysNothing) {
  platform::fake::FakeKeysAndWindows keys;
  platform::fake::FakePointer pointer;
  NoticeRecorder notices;
  AvisLimitsEscriptori limits;
  limits.en_iniciar(keys, pointer, notices);
  EXPECT_TRUE(notices.told.empty());
}

}  // namespace
}  // namespace padix::run
