// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// "{|Llegir ...}" through start-up detection, run mode and the interpreter, spoken by the real
// speech library with espeak-ng. Samples are counted through the library's capture file.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "actions/execute_text.h"
#include "real_services.h"
#include "run/speech_start.h"

extern char** environ;

namespace padix::system_test {
namespace {

using Samples = std::vector<std::int16_t>;

// espeak-ng speaks at 22050 samples a second.
constexpr std::size_t kOneSecond = 22050;

const char* const kCatalanText = "Bon dia. Avui anirem a la platja amb l'àvia.";
const char* const kSpanishText = "Buenos días. Hoy iremos a la playa con la abuela.";

Samples samples_of(const std::string& raw) {
  Samples out(raw.size() / 2);
  std::memcpy(out.data(), raw.data(), out.size() * 2);
  return out;
}

// LLEGIR hands the engine its text with every "." made a ";".
std::string as_read(std::string text) {
  std::replace(text.begin(), text.end(), '.', ';');
  return text;
}

// espeak-ng's own synthesis of `text` with `voice` at the normal speed, in a process of its own.
Samples reference(const Folders& folders, const std::string& voice, const std::string& text) {
  const std::string out = folders.path("reference.raw");
  std::vector<std::string> args = {PADIX_ESPEAK_REFERENCE, voice, "175", text, out};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return samples_of(read_file(out));
}

// Loudness in 10 ms frames.
std::vector<double> envelope(const Samples& s) {
  constexpr std::size_t frame = kOneSecond / 100;
  std::vector<double> out;
  for (std::size_t i = 0; i + frame <= s.size(); i += frame) {
    double sum = 0;
    for (std::size_t j = i; j < i + frame; ++j) sum += double(s[j]) * s[j];
    out.push_back(std::sqrt(sum / frame));
  }
  return out;
}

double correlation(const double* x, const double* y, std::size_t n) {
  double mx = 0, my = 0;
  for (std::size_t i = 0; i < n; ++i) mx += x[i], my += y[i];
  mx /= double(n), my /= double(n);
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
    syy += (y[i] - my) * (y[i] - my);
  }
  return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

// How alike two readings sound: near 1 when the same sounds come in the same order and at
// nearly the same moments. espeak-ng never repeats itself sample for sample (what it said
// before shifts its timing by a few milliseconds), so the loudness envelopes are compared
// half a second at a time, each piece allowed to slide by up to 50 ms.
double likeness(const Samples& a, const Samples& b) {
  constexpr std::size_t piece = 50, slide = 5;  // in 10 ms frames
  const auto x = envelope(a), y = envelope(b);
  double sum = 0;
  std::size_t pieces = 0;
  for (std::size_t at = slide; at + piece + slide <= std::min(x.size(), y.size()); at += piece) {
    double best = -1;
    for (std::size_t from = at - slide; from <= at + slide; ++from)
      best = std::max(best, correlation(&x[at], &y[from], piece));
    sum += best;
    ++pieces;
  }
  return pieces ? sum / double(pieces) : 0;
}

class Speaking : public ::testing::Test {
 protected:
  Folders folders;
  int captures = 0;

  // What one area text made the library say.
  Samples spoken(RealServices& s, const std::string& area_text) {
    const std::string capture = folders.path("capture" + std::to_string(++captures) + ".raw");
    ScopedEnv hook("PADIX_SPEECH_CAPTURE", capture);
    executa_text(s.e, area_text);
    EXPECT_EQ(wait_for_speech(s.speech, 60000), 0) << "still speaking after a minute";
    return samples_of(read_file(capture));
  }
};

TEST_F(Speaking, LlegirSpeaksInTheTemplatesLanguage) {
  folders.set_machine_registry(installed_machine_registry());
  RealServices s(folders);
  run::prepara_veu(s.e);
  ASSERT_TRUE(s.e.state.veu_activa) << "the installation's registry file enables speech";
  ASSERT_TRUE(s.speech.available()) << "libupctv.so was not found beside the tests";

  const struct {
    i16 language;
    const char* text;
    const char* voice;  // the espeak-ng voice the text should sound like
    const char* other;
  } cases[] = {
      {0, kCatalanText, "ca", "es"},
      {1, kSpanishText, "es", "ca"},
      // The same text sounds different in the other language.
      {1, kCatalanText, "es", "ca"},
      {0, kSpanishText, "ca", "es"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "voiceLanguage " << c.language << ": " << c.text);
    s.e.tpl().voiceLanguage = c.language;
    s.run_mode.activar_aplicacio();  // hands the template's language to the engine
    const Samples got = spoken(s, std::string("{|Llegir ") + c.text + "}");
    const Samples own = reference(folders, c.voice, as_read(c.text));
    const Samples other = reference(folders, c.other, as_read(c.text));
    ASSERT_FALSE(own.empty() || other.empty()) << "espeak-ng's reference synthesis failed";

    // Each sentence takes well over a second to say.
    EXPECT_GT(got.size(), kOneSecond);
    // As long as espeak-ng's own reading of the text in that language, and sounding like it
    // rather than like the other language's reading.
    EXPECT_NEAR(double(got.size()), double(own.size()), own.size() * 0.02);
    EXPECT_GT(likeness(got, own), 0.9);
    EXPECT_LT(likeness(got, other), 0.8);
  }
  EXPECT_TRUE(s.fp.dialogs.boxes.empty());
}

TEST_F(Speaking, NothingIsSpokenWithoutTheEnginesRegistryKey) {
  const std::string installed = installed_machine_registry();
  const struct {
    const char* what;
    std::string machine;  // empty: no machine-wide file at all
    std::string user = {};
  } cases[] = {
      // The installation's own file first, as a control: the same steps do speak, and the
      // engine is loaded and running for the cases after it.
      {"installed", installed},
      {"no machine-wide file", ""},
      {"no UPC key", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Altres\\UPCTTSEngine]\r\n"},
      {"UPC without subkeys", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\UPC]\r\n"},
      {"a second subkey beside the engine's",
       installed + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\UPC\\UPCVeus]\r\n\r\n"},
      {"the engine's key for this user only", "REGEDIT4\r\n\r\n",
       "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\UPC\\UPCTTSEngine]\r\n\r\n"},
      {"a file that is no registry file", "this is not a registry file\r\n[HKEY_LOCAL_MACHINE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool enabled = c.machine == installed;
    std::filesystem::remove(folders.machine_registry());
    std::filesystem::remove(folders.user_registry());
    if (!c.machine.empty()) folders.set_machine_registry(c.machine);
    if (!c.user.empty()) folders.write("padix/registry/HKEY_CURRENT_USER.reg", c.user);

    RealServices s(folders);
    run::prepara_veu(s.e);
    EXPECT_EQ(s.e.state.veu_activa, enabled);
    s.run_mode.activar_aplicacio();
    const Samples got = spoken(s, std::string("{|Llegir ") + kCatalanText + "}a");
    if (enabled)
      EXPECT_GT(got.size(), kOneSecond);
    else
      EXPECT_TRUE(got.empty()) << got.size() << " samples";
    // The text goes on after the command either way.
    EXPECT_EQ(s.typed(), "a");
    EXPECT_TRUE(s.fp.dialogs.boxes.empty());
  }
}

}  // namespace
}  // namespace padix::system_test
