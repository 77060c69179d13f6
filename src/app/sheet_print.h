// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The overlay sheet on paper: per page of the template the cover picture stretched over the
// printable rectangle and the area outlines on top, so the sheet lines up with a tablet whose
// active surface is that rectangle. Used by "Imprimir làmina" and by --print-pdf.
#include <QImage>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QString>
#include <vector>

#include "common/path_resolver.h"
#include "files/tablet_surface.h"
#include "model/template.h"

namespace padix::app {

// Paints the pages on the device, one sheet per page; false when painting could not start
// (a printer that cannot be opened, a PDF file that cannot be written).
// The sheet takes the tablet's active surface (centred; the whole printable rectangle when the
// surface has no size) and carries registration marks at its corners.
bool pinta_lamines(const PathResolver& paths, QPagedPaintDevice& device, const Template& t,
                   const QImage& cover, const std::vector<i16>& pages, const TabletSurface& surface = {});

// The same on a printer from the print dialog. Printed to a PDF file, the file is written beside
// its target and renamed over it once whole, so a print that fails or is cut short leaves the
// old PDF as it was.
bool imprimeix_lamines(const PathResolver& paths, QPrinter& printer, const Template& t,
                       const QImage& cover, const std::vector<i16>& pages, const TabletSurface& surface = {});

// Every page of a template file into a PDF of the paper size ("A4", "A3"), without a window.
// Returns 0, or prints the reason on standard error and returns the exit status.
int imprimeix_pdf(const std::string& pdf, const std::string& paper, const std::string& template_path,
                  const TabletSurface& surface = {});

}  // namespace padix::app
