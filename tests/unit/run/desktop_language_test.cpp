// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The interface language: PADIX.INI's "Idioma" when it has one, else the desktop's locale.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "files/profile_files.h"
#include "run/config.h"
#include "run/desktop_language.h"

namespace padix::run {
namespace {

namespace fs = std::filesystem;

// Sets the locale variables for one case and puts them back after.
class Environment {
 public:
  Environment() {
    for (int i = 0; i < 3; ++i)
      if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
  }
  ~Environment() {
    for (int i = 0; i < 3; ++i)
      saved_[i] ? setenv(kNames[i], saved_[i]->c_str(), 1) : unsetenv(kNames[i]);
  }
  void set(const char* lc_all, const char* lc_messages, const char* lang) {
    const char* values[] = {lc_all, lc_messages, lang};
    for (int i = 0; i < 3; ++i) values[i] ? setenv(kNames[i], values[i], 1) : unsetenv(kNames[i]);
  }

 private:
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::optional<std::string> saved_[3];
};

TEST(DesktopLanguage, LocaleAndIdioma) {
  struct Case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    const char* ini;  // the [Padix] lines, null for no file at all
    const char* want;
  };
  const Case cases[] = {
      {nullptr, nullptr, "es_ES.UTF-8", nullptr, "ESPAÑOL"},
      {nullptr, nullptr, "es_MX.UTF-8", "Model=ZETA\r\n", "ESPAÑOL"},
      {nullptr, nullptr, "es", "", "ESPAÑOL"},
      {nullptr, nullptr, "es_ES@euro", "Idioma=\r\n", "ESPAÑOL"},  // empty value: no value
      {nullptr, nullptr, "ca_ES.UTF-8", nullptr, "CATALA"},
      {nullptr, nullptr, "en_GB.UTF-8", nullptr, "CATALA"},
      {nullptr, nullptr, "C.UTF-8", nullptr, "CATALA"},
      {nullptr, nullptr, "eu_ES.UTF-8", nullptr, "CATALA"},
      {nullptr, nullptr, "est_EE", nullptr, "CATALA"},  // not Spanish for starting with "es"
      {nullptr, nullptr, nullptr, nullptr, "CATALA"},
      // The variables in their order: LC_ALL, then LC_MESSAGES, then LANG; empty ones skipped.
      {"ca_ES.UTF-8", nullptr, "es_ES.UTF-8", nullptr, "CATALA"},
      {nullptr, "es_ES.UTF-8", "ca_ES.UTF-8", nullptr, "ESPAÑOL"},
      {"", "", "es_ES.UTF-8", nullptr, "ESPAÑOL"},
      // A value in the file wins over the desktop.
      {nullptr, nullptr, "es_ES.UTF-8", "Idioma=CATALA\r\n", "CATALA"},
      {nullptr, nullptr, "ca_ES.UTF-8", "Idioma=ESPAÑOL\r\n", "ESPAÑOL"},
      {nullptr, nullptr, "ca_ES.UTF-8", "IDIOMA=español\r\n", "ESPAÑOL"},
      {nullptr, nullptr, "es_ES.UTF-8", "Idioma=FRANCES\r\n", "CATALA"},
  };
  const fs::path dir = fs::temp_directory_path() / ("padix-language-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string ini = (dir / "PADIX.INI").string();
  for (const Case& c : cases) {
    const std::string what = std::string("LC_ALL=") + (c.lc_all ? c.lc_all : "-") +
                             " LC_MESSAGES=" + (c.lc_messages ? c.lc_messages : "-") +
                             " LANG=" + (c.lang ? c.lang : "-") + " ini=" + (c.ini ? c.ini : "(none)");
    Environment env;
    env.set(c.lc_all, c.lc_messages, c.lang);
    fs::remove(ini);
    if (c.ini) std::ofstream(ini, std::ios::binary) << "[Padix]\r\n" << c.ini;
    platform::IniProfileFiles profiles;
    EXPECT_EQ(llegeix_configuracio(profiles, ini, idioma_de_l_escriptori()).idioma, c.want) << what;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace padix::run
