// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The program's language on a real desktop session: PADIX.INI's "Idioma" when it has one (a
// file copied from Windows is read in Windows-1252), else the desktop's locale.
#include <gtest/gtest.h>

#include <string>

#include "x11/app/padix_program.h"

namespace padix::x11test {
namespace {

class DesktopLanguageProgram : public PadixProgram {
 protected:
  // The File menu's caption once the editor is up, started in `locale` with `ini`.
  std::string file_menu(const std::string& locale, const std::string& ini) {
    write_ini(ini);
    start({}, {}, {"LC_ALL=" + locale, "LANG=" + locale});
    dismiss_device_message();
    const Captions c = wait_for_captions([](const Captions& k) { return k.count({"mnFitxers_menu", "action"}) > 0; });
    return c.count({"mnFitxers_menu", "action"}) ? c.at({"mnFitxers_menu", "action"}) : "(no editor)";
  }
};

TEST_F(DesktopLanguageProgram, SpanishDesktopWithoutIdiomaIsSpanish) {
  EXPECT_EQ(file_menu("es_ES.UTF-8", "[Padix]\r\nModel=ZETA\r\n"), "&Archivos");
}

TEST_F(DesktopLanguageProgram, IdiomaWinsOverTheDesktop) {
  EXPECT_EQ(file_menu("es_ES.UTF-8", "[Padix]\r\nIdioma=CATALA\r\nModel=ZETA\r\n"), "&Fitxers");
}

TEST_F(DesktopLanguageProgram, AWindowsFileOnACatalanDesktopSaysEspanol) {
  // write_ini stores Windows-1252: "Ñ" is the single byte D1.
  EXPECT_EQ(file_menu("ca_ES.UTF-8", "[Padix]\r\nIdioma=ESPAÑOL\r\nModel=ZETA\r\n"), "&Archivos");
}

TEST_F(DesktopLanguageProgram, OtherDesktopsGetCatalan) {
  EXPECT_EQ(file_menu("en_GB.UTF-8", "[Padix]\r\nModel=ZETA\r\n"), "&Fitxers");
}

}  // namespace
}  // namespace padix::x11test
