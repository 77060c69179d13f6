// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
/* The graphics-tablet library's calls.
 *
 * IniciaTabla    opens the n-th pen tablet among the input devices (n = 1..4); 0 when opened.
 * LeeTabla       1 while the pen touches the tablet, with x, y in 0..3050 across the tablet's
 *                area, y counted from the bottom edge; 0 otherwise.
 * BuscaTabla     1 when a pen tablet is plugged in, 0 when none is.
 * FinalizaTabla  closes the tablet; always 0.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define GENIUS_API __attribute__((visibility("default")))

GENIUS_API int16_t IniciaTabla(int16_t port);
GENIUS_API int16_t LeeTabla(int32_t* x, int32_t* y);
GENIUS_API int16_t BuscaTabla(void);
GENIUS_API int16_t FinalizaTabla(void);

#ifdef __cplusplus
}
#endif
