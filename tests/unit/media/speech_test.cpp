// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The speech library through its run-time loader, speaking with the real espeak-ng. Samples
// are counted through the library's capture file.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "media_env.h"
#include "platform/speechlib/speech_library.h"

namespace padix::platform {
namespace {

using test_audio::ScopedEnv;

constexpr std::int32_t kCatalan = 'c';
constexpr std::int32_t kSpanish = 'e';

const char* const kCatalanText = "Bon dia a tothom. Avui anirem a la platja amb l'àvia.";
const char* const kSpanishText = "Buenos días a todos. Hoy iremos a la playa con la abuela.";
const char* const kLongCatalanText =
    "Hi havia una vegada una nena que vivia al costat del bosc. Cada matí sortia a passejar "
    "amb el seu gos, i cada tarda tornava a casa cansada i contenta.";

class SpeechTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    library_ = new SpeechLibrary();
    ASSERT_TRUE(library_->available()) << "libupctv.so was not found beside the tests";
    // The library's own extra call, for waiting until it has spoken.
    void* handle = dlopen(library_->loaded_from().c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    wait_ = reinterpret_cast<std::int32_t (*)(std::int32_t)>(dlsym(handle, "upcTVWait"));
    ASSERT_NE(wait_, nullptr);
    ASSERT_EQ(library_->resume(), 0);
  }
  // The library stays loaded for the whole run, as in the program.
  static void TearDownTestSuite() { delete library_; }

  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // Samples the library produced for `text` spoken with the given settings.
  std::size_t samples(const std::string& text, std::int32_t language, std::int32_t speaker,
                      std::int32_t speed) {
    const std::string capture = dir_.filePath(QString("capture%1.raw").arg(++captures_)).toStdString();
    ScopedEnv hook("PADIX_SPEECH_CAPTURE", capture);
    EXPECT_EQ(library_->set_language(language), 0);
    library_->set_speaker(speaker);
    library_->set_speed(speed);
    EXPECT_EQ(library_->read(text), 0);
    EXPECT_EQ(wait_(30000), 0);
    return test_audio::file_size(capture) / 2;
  }

  static SpeechLibrary* library_;
  static std::int32_t (*wait_)(std::int32_t);
  QTemporaryDir dir_;
  int captures_ = 0;
};

SpeechLibrary* SpeechTest::library_ = nullptr;
std::int32_t (*SpeechTest::wait_)(std::int32_t) = nullptr;

TEST_F(SpeechTest, SpeakingIsToldAndSilenceCutsTheTextButNotTheNextOne) {
  const std::size_t full = samples(kLongCatalanText, kCatalan, 1, 100);
  EXPECT_FALSE(library_->speaking());
  const std::string capture = dir_.filePath("cut.raw").toStdString();
  {
    ScopedEnv hook("PADIX_SPEECH_CAPTURE", capture);
    ASSERT_EQ(library_->read(kLongCatalanText), 0);
    EXPECT_TRUE(library_->speaking()) << "a text just read is still to be spoken";
    // Cut once the engine has begun to play it.
    for (int i = 0; i < 3000 && test_audio::file_size(capture) == 0; ++i) ::usleep(1000);
    library_->silence();
    EXPECT_EQ(wait_(30000), 0);
    EXPECT_FALSE(library_->speaking());
  }
  EXPECT_LT(test_audio::file_size(capture) / 2, full / 2) << "the text was not cut";
  // The engine speaks again as usual after a cut.
  EXPECT_GT(samples(kCatalanText, kCatalan, 1, 100), 22050u);
}

TEST_F(SpeechTest, SpeaksCatalanAndSpanishAndLongerTextsTakeLonger) {
  EXPECT_EQ(library_->get_number_of_speakers(), 2);
  const std::size_t catalan = samples(kCatalanText, kCatalan, 1, 100);
  const std::size_t spanish = samples(kSpanishText, kSpanish, 1, 100);
  const std::size_t longer = samples(kLongCatalanText, kCatalan, 1, 100);
  // At 22050 samples a second, each of these sentences takes well over a second to say.
  EXPECT_GT(catalan, 22050u);
  EXPECT_GT(spanish, 22050u);
  EXPECT_GT(longer, catalan * 3 / 2);
  // Both voices speak, in either language.
  EXPECT_GT(samples(kCatalanText, kCatalan, 2, 100), 22050u);
  EXPECT_GT(samples(kSpanishText, kSpanish, 2, 100), 22050u);
}

TEST_F(SpeechTest, SpeedChangesHowLongTheSpeechLasts) {
  const std::size_t normal = samples(kLongCatalanText, kCatalan, 1, 100);
  const std::size_t fast = samples(kLongCatalanText, kCatalan, 1, 200);
  const std::size_t slow = samples(kLongCatalanText, kCatalan, 1, 60);
  EXPECT_LT(fast, normal * 3 / 4);
  EXPECT_GT(slow, normal * 5 / 4);
  // No speed at all (a box left with letters only) speaks at the normal speed. espeak-ng's
  // count varies by a few hundred samples from one time to the next.
  EXPECT_NEAR(double(samples(kLongCatalanText, kCatalan, 1, 0)), double(normal), normal * 0.02);
}

TEST_F(SpeechTest, ReadReturnsAtOnceAndTextsReadInTurnAreAllSpoken) {
  const std::size_t first = samples(kCatalanText, kCatalan, 1, 100);
  const std::size_t second = samples(kLongCatalanText, kCatalan, 1, 100);

  const std::string capture = dir_.filePath("both.raw").toStdString();
  ScopedEnv hook("PADIX_SPEECH_CAPTURE", capture);
  ASSERT_EQ(library_->read(kCatalanText), 0);
  ASSERT_EQ(library_->read(kLongCatalanText), 0);
  // Several seconds of speech are still to come when the calls have returned.
  EXPECT_EQ(wait_(0), 1);
  EXPECT_EQ(wait_(30000), 0);
  EXPECT_NEAR(double(test_audio::file_size(capture) / 2), double(first + second),
              (first + second) * 0.02);
}

TEST_F(SpeechTest, UnknownLanguageCodesAndEmptyTextsAreRefusedQuietly) {
  EXPECT_EQ(library_->set_language(0), -1);
  EXPECT_EQ(library_->set_language('x'), -1);
  EXPECT_EQ(samples(" ", kCatalan, 1, 100), 0u);
  EXPECT_EQ(samples("", kCatalan, 1, 100), 0u);
}

TEST(SpeechLibraryLoading, ALibraryThatCannotBeUsedLeavesTheEngineNotAvailable) {
  for (const char* name : {"/nonexistent/libupctv.so", "libno_such_speech_engine.so",
                           "libm.so.6" /* loads, but has none of the calls */}) {
    SCOPED_TRACE(name);
    SpeechLibrary speech(name);
    EXPECT_FALSE(speech.available());
    EXPECT_EQ(speech.get_number_of_speakers(), 0);
    EXPECT_EQ(speech.set_language(99), 0);
    EXPECT_EQ(speech.set_speaker(1), 0);
    EXPECT_EQ(speech.set_speed(100), 0);
    EXPECT_EQ(speech.resume(), 0);
    EXPECT_EQ(speech.read("Hola"), 0);
    EXPECT_TRUE(speech.loaded_from().empty());
  }
}

TEST(SpeechLibraryText, TextIsHandedOverInWindows1252) {
  const struct {
    const char* utf8;
    const char* cp1252;
  } cases[] = {
      {"Hola", "Hola"},
      {"àèéíïòóúüç·l ÀÇÑñ", "\xe0\xe8\xe9\xed\xef\xf2\xf3\xfa\xfc\xe7\xb7l \xc0\xc7\xd1\xf1"},
      {"10 €", "10 \x80"},
      {"日本 ok", "   ok"},  // no such characters in the code page: blanks, never cut text
  };
  for (const auto& c : cases) EXPECT_EQ(speech_text_cp1252(c.utf8), c.cp1252) << c.utf8;
}

}  // namespace
}  // namespace padix::platform
