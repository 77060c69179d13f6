// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/sheet_print.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <cstring>
#include <string_view>

#include "app/sheet_composer.h"
#include "files/overlay_sheet.h"
#include "platform/file_io.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_pictures.h"

namespace padix::app {

bool pinta_lamines(const PathResolver& paths, QPagedPaintDevice& device, const Template& t, const QImage& cover,
                   const std::vector<i16>& pages, const TabletSurface& surface) {
  QPainter p;
  if (!p.begin(&device)) return false;
  // The painter's origin is the printable rectangle's corner: margins stay blank. Sizes are
  // worked out in millimetres and drawn in the device's units.
  const double per_mm = device.logicalDpiX() / 25.4;
  const double pw = device.width() / per_mm, ph = device.height() / per_mm;
  const SheetRect mm = lamina_a_la_pagina(surface, pw, ph);
  const SheetRect r{mm.left * per_mm, mm.top * per_mm, mm.width * per_mm, mm.height * per_mm};
  const std::vector<Traca> marks = surface.width_mm > 0 ? marques_registre(mm, pw, ph)
                                                       : std::vector<Traca>{};
  // Lines about 0.3 mm wide whatever the resolution.
  const double pen = std::max(1.0, device.logicalDpiX() * 0.3 / 25.4);
  bool first = true;
  for (const i16 page : pages) {
    if (!first) device.newPage();
    first = false;
    const QRectF sheet(r.left, r.top, r.width, r.height);
    // The composed sheet: the page's picture, the areas' colours, pictures and labels.
    pinta_lamina(paths, p, sheet, t, page, cover);
    p.setPen(QPen(Qt::black, pen));
    p.setBrush(Qt::NoBrush);
    for (const SheetOutline& o : contorns_pagina(t, page))
      p.drawRect(QRectF(QPointF(r.x(o.x0), r.y(o.y0)), QPointF(r.x(o.x1), r.y(o.y1))));
    // The edge of the tablet's surface, inside the sheet so it is printed whole.
    const double h = pen / 2;
    p.drawRect(sheet.adjusted(h, h, -h, -h));
    for (const Traca& m : marks)
      p.drawLine(QPointF(m.x0 * per_mm, m.y0 * per_mm), QPointF(m.x1 * per_mm, m.y1 * per_mm));
  }
  return p.end();
}

bool imprimeix_lamines(const PathResolver& paths, QPrinter& printer, const Template& t, const QImage& cover,
                       const std::vector<i16>& pages, const TabletSurface& surface) {
  const QString target =
      printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
  if (target.isEmpty()) return pinta_lamines(paths, printer, t, cover, pages, surface);
  const std::string final_name = target.toStdString();
  const std::string part = final_name + ".padix-part";
  printer.setOutputFileName(QString::fromStdString(part));
  bool ok = pinta_lamines(paths, printer, t, cover, pages, surface);
  printer.setOutputFileName(target);
  std::error_code ec;
  ok = ok && std::filesystem::file_size(part, ec) > 0 && !ec;
  if (ok) {
    // On disk before it takes the old file's place.
    const int fd = ::open(part.c_str(), O_RDONLY | O_CLOEXEC);
    ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
  }
  if (ok) std::filesystem::rename(part, final_name, ec);
  if (!ok || ec) {
    std::filesystem::remove(part, ec);
    return false;
  }
  return true;
}

namespace {

QImage cover_of(const PathResolver& paths, const Template& t) {
  const std::string file = fitxer_caratula(paths, t);
  if (file.empty()) return {};
  platform::QtPictures pictures;
  const auto pic = pictures.load(file);
  if (const auto* qp = dynamic_cast<const platform::QtPicture*>(pic.get())) return qp->image();
  return {};
}

}  // namespace

int imprimeix_pdf(const std::string& pdf, const std::string& paper, const std::string& template_path,
                  const TabletSurface& surface) {
  const auto size = paper_by_name(paper);
  if (!size) {
    std::fprintf(stderr, "padix: paper %s: use A4 or A3\n", paper.c_str());
    return 2;
  }
  // Printed from the command line: names are found as written, without the drives of PADIX.INI.
  const PathResolver paths;
  Template t;
  std::string warning;
  if (const auto problem = llegeix_per_imprimir(paths, template_path, t, &warning)) {
    std::fprintf(stderr, "padix: %s\n", problem->c_str());
    return 1;
  }
  if (!warning.empty()) std::fprintf(stderr, "padix: %s\n", warning.c_str());
  const QImage cover = cover_of(paths, t);
  if (!t.coverPicture.empty() && cover.isNull())
    std::fprintf(stderr, "padix: %s: the cover picture cannot be read; printing the outlines only\n",
                 t.coverPicture.c_str());
  // Drawn into memory and then put in place the way saving does (a temporary file beside the
  // target, then a rename): killed half-way or on a full disk, the old PDF is left as it was.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setTitle(QString::fromStdString(t.description.empty() ? t.fileName : t.description));
  writer.setCreator("Padix");
  writer.setResolution(300);
  writer.setPageLayout(QPageLayout(
      QPageSize(size->width_mm > 250 ? QPageSize::A3 : QPageSize::A4),
      QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  if (!pinta_lamines(paths, writer, t, cover, pagines_a_imprimir(t, true), surface) || bytes.isEmpty()) {
    std::fprintf(stderr, "padix: %s cannot be written\n", pdf.c_str());
    return 1;
  }
  if (const int err = platform::replace_file_contents(
          pdf, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
      err != 0) {
    std::fprintf(stderr, "padix: %s cannot be written: %s\n", pdf.c_str(), std::strerror(err));
    return 1;
  }
  return 0;
}

}  // namespace padix::app
