// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Where the on-screen tablet opens: its size from the screen and the cover's shape, its place
// clear of the application it types into, and the size and place a user gave it, kept per
// template in the user's Padix folder.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace padix::app {

// The tablet's picture takes about this share of the available height.
inline constexpr double kTabletHeightShare = 0.6;
// ... and never more than this share of the width, so the application stays beside it.
inline constexpr double kTabletWidthShare = 0.7;

// The client size for a picture of the given shape (width / height; 1 for no cover), with
// `chrome` around the picture (margins and the finish button's strip), that fits `available`
// together with the window's frame.
QSize mida_tauleta(const QRect& available, double aspect, QSize chrome, const QMargins& frame);

// The top-left corner of the frame (`outer` is its size) inside `available`: the top-left
// corner of the screen when the target is not known or not in the way, else the first corner
// or side of the target where the tablet covers none of it, else where it covers least.
QPoint lloc_tauleta(const QRect& available, QSize outer, const std::optional<QRect>& target);

// A remembered frame, moved and shrunk into `available` so it can always be reached.
QRect dins_pantalla(const QRect& frame, const QRect& available);

// The frames kept per template ("(Sense Nom)" for an untitled one), as frame position and
// client size, in `file` (an INI file of Qt's settings).
class LlocsTauleta {
 public:
  explicit LlocsTauleta(QString file) : file_(std::move(file)) {}
  std::optional<QRect> llegeix(const QString& template_name) const;
  void desa(const QString& template_name, const QRect& place) const;

 private:
  QString file_;
};

}  // namespace padix::app
