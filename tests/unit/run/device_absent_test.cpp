// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The no-device message names the model, the port or device file looked at, and what to check,
// in the user's language; a dance pad is not called a tablet.
#include <gtest/gtest.h>

#include "i18n/messages.h"
#include "run/device_absent.h"

namespace padix::run {
namespace {

struct Case {
  const char* model;
  i16 port;
  const char* path;
  const char* motiu;
  const char* title;
  std::vector<const char*> says;
};

TEST(DeviceAbsent, NamesTheModelWhereItLookedAndWhatToCheck) {
  const Case cases[] = {
      {"ZETA", 0, "", "", "No es localitza la tauleta", {"Model ZETA", "primera tauleta tàctil", "Port de PADIX.INI"}},
      {"ZETA", 3, "/dev/ttyS0", "", "No es localitza la tauleta", {"port COM1 (/dev/ttyS0)"}},
      {"ZETA", 1, "", "", "No es localitza la tauleta", {"paral·lel LPT1"}},
      {"NOVA", 4, "/dev/ttyUSB0", "", "No es localitza la tauleta", {"Model NOVA", "sèrie COM2 (/dev/ttyUSB0)", "secció Ports"}},
      {"NOVA", 0, "", "", "No es localitza la tauleta", {"tots els ports sèrie"}},
      {"GENIUS", 4, "", "", "No es localitza la tauleta", {"tauleta gràfica número 2"}},
      {"GENIUS", 0, "", "No es pot llegir /dev/input/event5.", "No es localitza la tauleta",
       {"/dev/input/event5"}},
      {"DANCEPAD", 0, "", "", "No es localitza l'estora de ball", {"Model DANCEPAD", "joystick", "USB"}},
      {"TRUSTMASTER", 0, "", "", "No es localitza l'estora de ball", {"Model TRUSTMASTER"}},
      {"MARCAM", 0, "/dev/video2", "", "No es localitza la càmera", {"càmera «/dev/video2»", "Camera"}},
      {"TAULA", 0, "", "", "No es localitza la tauleta", {"«TAULA»", "ZETA, NOVA"}},
      {"", 0, "", "", "No es localitza la tauleta", {"clau Model"}},
  };
  for (const Case& c : cases) {
    const AvisAbsencia a = avis_dispositiu_absent(c.model, c.port, c.path, c.motiu);
    EXPECT_EQ(a.titol, c.title) << c.model;
    EXPECT_EQ(a.text.rfind(a.titol + "\n\n", 0), 0u) << a.text;
    for (const char* s : c.says) EXPECT_NE(a.text.find(s), std::string::npos) << c.model << ": " << s << "\n" << a.text;
  }
}

TEST(DeviceAbsent, SpeaksSpanish) {
  set_language(kLanguageSpanish);
  const AvisAbsencia pad = avis_dispositiu_absent("DANCEPAD", 0, "", "");
  const AvisAbsencia nova = avis_dispositiu_absent("NOVA", 3, "/dev/ttyS0", "");
  set_language(kLanguageCatalan);
  EXPECT_EQ(pad.titol, "No se localiza la alfombra de baile");
  EXPECT_NE(pad.text.find("Modelo DANCEPAD"), std::string::npos) << pad.text;
  EXPECT_EQ(nova.titol, "No se localiza la tableta");  // message 113
  EXPECT_NE(nova.text.find("puerto serie COM1 (/dev/ttyS0)"), std::string::npos) << nova.text;
  EXPECT_EQ(nova.text.find("Comproveu"), std::string::npos);
}

}  // namespace
}  // namespace padix::run
