// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The composed sheet of a page: the page's picture (its own, else the template's cover), then
// each area's background colour, picture (scaled to fit, its shape kept), label in a large clear
// font fitted to the cell, and border. The run window's sheet, the editor, printing and
// "Desar làmina" all show this drawing.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

#include "common/path_resolver.h"
#include "model/template.h"

namespace padix::app {

// The label an area shows: its own, else (on a page without a picture, where there is nothing
// else to tell the cells apart) the characters it types. A page with a picture shows only the
// labels set on purpose, since its picture usually carries them already.
std::string etiqueta_visible(const AreaRecord& a, bool page_has_picture);

// Paints the page into `sheet` (the 120 x 120 template units stretched over it). `cover` is the
// template's cover as already loaded (a null image: none, or load it from the template).
// With `only` set, just the areas whose cell (with kOverhang around it) meets it are drawn: the
// caller clips to `only` to paint that part of the page again. `areas`, when given, are the
// page's areas in order as the caller already holds them.
void pinta_lamina(const PathResolver& paths, QPainter& p, const QRectF& sheet, const Template& t, int page,
                  const QImage& cover, const QRectF& only = {},
                  const std::vector<const AreaRecord*>* areas = nullptr);

// How far, in pixels, a cell's drawing may reach past its edges (antialiased text and lines).
inline constexpr double kOverhang = 3.0;

// The pixel rectangle of an area's cell on `sheet`.
QRectF celda(const QRectF& sheet, const AreaRecord& a);

// The page as a picture of `size`.
QImage compose_sheet(const PathResolver& paths, const Template& t, int page, QSize size, const QImage& cover = {});

// "Desar làmina": the composed page with the double frame and the area outlines of the line
// drawing on top, as a 24-bit BMP of `pixels` side; nullopt when the page has nothing to compose
// (no picture of its own, no look, no label), so the plain line drawing is written as before.
std::optional<std::string> lamina_composta_bmp(const PathResolver& paths, const Template& t, int page, int pixels);

// The picture a page is drawn on (its own, else `cover`, else the template's cover), or null.
QImage imatge_pagina(const PathResolver& paths, const Template& t, int page, const QImage& cover);

// A picture file of the template (PNG, JPEG, GIF, BMP, SVG), read once and kept while the file
// is unchanged; null when it cannot be read. SVG is drawn at `fit` when given.
QImage carrega_imatge(const std::string& local, QSize fit = {});

// The largest font pixel size at which `text` fits `box` (words wrapped), or 0.
int mida_lletra(const QString& text, const QSizeF& box, const QFont& base);

}  // namespace padix::app
