// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
/* The speech engine's calls. Numbers are 32-bit; text is Windows-1252.
 *
 * upcTVGetNumberOfSpeakers  the voice count (2)
 * upcTVSetLanguage          99 ('c') Catalan, 101 ('e') Spanish; other codes are refused (-1)
 * upcTVSetSpeaker           voice index: 2, 4, ... a woman's voice; 1, 3, ... and 0 a man's
 * upcTVSetSpeed             100 is normal speed (175 words a minute), 200 twice as fast
 * upcTVResume               starts the engine if needed; 0 when it can speak, -1 when not
 * upcTVRead                 queues the text and returns at once; 0, or -1 when it cannot speak
 * upcTVWait                 waits until everything queued has been spoken, at most timeout_ms
 *                           (a negative value: no limit); 0 when done, 1 when still speaking
 * upcTVStop                 drops the queued texts and cuts the one being spoken; 0
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define UPCTV_API __attribute__((visibility("default")))

UPCTV_API int32_t upcTVGetNumberOfSpeakers(void);
UPCTV_API int32_t upcTVSetLanguage(int32_t code);
UPCTV_API int32_t upcTVSetSpeaker(int32_t speaker);
UPCTV_API int32_t upcTVSetSpeed(int32_t speed);
UPCTV_API int32_t upcTVResume(void);
UPCTV_API int32_t upcTVRead(const char* text_cp1252);
UPCTV_API int32_t upcTVWait(int32_t timeout_ms);
UPCTV_API int32_t upcTVStop(void);

#ifdef __cplusplus
}
#endif
