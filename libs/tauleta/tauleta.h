// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
/* The touch-tablet driver's calls. Numbers are 16 and 32-bit as noted.
 *
 * TestTauleta     opens the tablet on a port: 0 or 7 (USB) the device PADIX_DISPOSITIU names
 *                 (its name or node path), else the first touch tablet among the input
 *                 devices that is not a touch screen; 3..6 (COM1..COM4) the input device that a
 *                 serial touch controller on that line became (inputattach); 1, 2 (LPT) never.
 *                 COMn is /dev/ttyS(n-1) unless PADIX_COMn names another device.
 *                 The delay is accepted and not used: input devices need no timing.
 *                 Non-zero when a tablet answered; asking again for the open tablet answers at
 *                 once.
 * GetPortTauleta  7 for a tablet found by searching or on USB, n + 2 for one on COMn.
 * LlegeixTauleta  xy[0], xy[1] the pressed point in 0..120 and 1 while pressed (a touch that
 *                 came and went since the previous call is reported once); 0 and (0, 0)
 *                 otherwise. A tablet unplugged and plugged in again is found again; no
 *                 other device takes its place meanwhile.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TAULETA_API __attribute__((visibility("default")))

TAULETA_API int16_t TestTauleta(int16_t port, int32_t delay);
TAULETA_API int16_t GetPortTauleta(void);
TAULETA_API int32_t LlegeixTauleta(int32_t* xy);

#ifdef __cplusplus
}
#endif
