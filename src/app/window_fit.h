// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Window sizes that fit the screen's available area (without the desktop's panels), frame
// included.
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace padix::app {

// The window manager's frame before it has told us: a title bar and thin borders.
inline constexpr QMargins kFrameGuess{6, 32, 6, 6};

// The client size nearest to `wanted` whose frame fits in `available`, never below `minimum`.
QSize mida_que_cap(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame);

// Resizes a top-level window to `wanted` or less, so that window and frame fit the available
// area of its screen, and moves it inside that area when it stuck out.
void ajusta_a_pantalla(QWidget* window, QSize wanted);

// The frame the window has, or the guess while it has none yet.
QMargins marc_finestra(const QWidget* window);

}  // namespace padix::app
