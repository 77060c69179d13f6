// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The library's C calls; everything is done by the engine.
#include "upctv.h"

#include "speech_engine.h"

using padix::upctv::SpeechEngine;

// "Home" and "Dona": a man's and a woman's voice.
int32_t upcTVGetNumberOfSpeakers(void) { return 2; }
int32_t upcTVSetLanguage(int32_t code) { return SpeechEngine::instance().set_language(code); }
int32_t upcTVSetSpeaker(int32_t speaker) { return SpeechEngine::instance().set_speaker(speaker); }
int32_t upcTVSetSpeed(int32_t speed) { return SpeechEngine::instance().set_speed(speed); }
int32_t upcTVResume(void) { return SpeechEngine::instance().resume(); }
int32_t upcTVRead(const char* text_cp1252) { return SpeechEngine::instance().read(text_cp1252); }
int32_t upcTVWait(int32_t timeout_ms) { return SpeechEngine::instance().wait(timeout_ms); }
int32_t upcTVStop(void) { return SpeechEngine::instance().stop(); }
