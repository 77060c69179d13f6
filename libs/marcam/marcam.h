// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
/* The marker tracker's calls. Numbers are 16-bit except the argument of TNCInicialitza.
 *
 * TNCInicialitza     opens the picture source named by key "Camera" of section "WEBCAM" of
 *                    PADIX.INI and follows the marker of key "Color"; 1 when it runs, 0 when
 *                    the source cannot be opened (a busy camera is waited for about 2 s).
 *                    Calling it while it runs gives 1 and changes nothing but the colour
 *                    followed, when key "Color" changed meanwhile. Only the calibrated
 *                    sheet (keys x1..y4), with a margin, is searched.
 * TNCFinalitza       stops following and releases the camera before it returns.
 * TNCObtenirPosicio  writes the marker's vertical, then horizontal position in camera pixels
 *                    (0..480, 0..640) and gives 1; gives 0 and writes 0, 0 when no marker is
 *                    seen, the tracker is not running, or no picture came for half a second.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MARCAM_API __attribute__((visibility("default")))

MARCAM_API int16_t TNCInicialitza(int32_t argument);
MARCAM_API int16_t TNCFinalitza(void);
MARCAM_API int16_t TNCObtenirPosicio(int16_t* vertical, int16_t* horizontal);

#ifdef __cplusplus
}
#endif
