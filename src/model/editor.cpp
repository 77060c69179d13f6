// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "model/editor.h"

#include <algorithm>
#include <cmath>

#include "common/failure.h"
#include "model/editor_texts.h"

namespace padix {

namespace {

constexpr i16 kMaxCoord = 119;
constexpr int kMaxAreas = 32767;

i16 rounded(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<i16>(std::clamp(round_half_even(v), -32768.0, 32767.0));
}

i16 clamp_coord(i16 v) { return std::clamp<i16>(v, 0, kMaxCoord); }

}  // namespace

i16 coordenada_plantilla(double v) { return clamp_coord(rounded(v)); }

void Editor::tria_eina(int tool) {
  // A tool change in the middle of a drag drops the rubber band, so no drag is left open.
  if (m_.dragging) {
    set_dragging(false);
    if (drag_mouse_ && entrada_tauleta) entrada_tauleta(true);
    drag_mouse_ = false;
    m_.redibuixa();
  }
  eina_ = tool;
  if (eina_canviada) eina_canviada(tool);
}

void Editor::set_dragging(bool on) {
  m_.dragging = on;
  if (goma_canviada) goma_canviada();
}

std::optional<Goma> Editor::goma() const {
  if (!m_.dragging) return std::nullopt;
  return Goma{drag_start_, drag_end_};
}

void Editor::dibuixa_area(i16 x, i16 y, int fase) {
  // Both corners stay on the grid: the coordinate bars cannot show anything outside it.
  const Punt p{clamp_coord(x), clamp_coord(y)};
  if (fase == 0) {
    if (m_.dragging) return;
    drag_start_ = drag_end_ = p;
    set_dragging(true);
    return;
  }
  if (!m_.dragging) return;
  drag_end_ = p;
  if (fase == 1) {
    if (goma_canviada) goma_canviada();
    return;
  }
  set_dragging(false);
  if (drag_start_.x == drag_end_.x || drag_start_.y == drag_end_.y) {
    m_.redibuixa();  // redraws waited for the drag
    return;
  }
  AreaRecord a;
  a.x0 = std::min(drag_start_.x, drag_end_.x);
  a.x1 = std::max(drag_start_.x, drag_end_.x);
  a.y0 = std::min(drag_start_.y, drag_end_.y);
  a.y1 = std::max(drag_start_.y, drag_end_.y);
  a.page = m_.t.currentPage;
  if (m_.t.areaCount() >= kMaxAreas) {
    m_.redibuixa();
    if (avisa) avisa(kTextMassaArees);
    return;
  }
  copia();
  m_.afegeix_area(a);
  selecciona(m_.t.areaCount());
}

int Editor::agafa_a(double x, double y) const {
  const Template& t = m_.t;
  if (!t.valid_index(t.selectedArea)) return kAgafaRes;
  const AreaRecord& a = t.area(t.selectedArea);
  if (a.page != t.currentPage) return kAgafaRes;
  const double l = std::min(a.x0, a.x1), r = std::max(a.x0, a.x1);
  const double top = std::min(a.y0, a.y1), bottom = std::max(a.y0, a.y1);
  // An edge is held within this many units of it; never more than a third of a small area.
  const double grip = std::min(1.5, std::max(0.5, std::min(r - l, bottom - top) / 3));
  if (x < l - grip || x > r + grip || y < top - grip || y > bottom + grip) return kAgafaRes;
  int held = 0;
  if (std::abs(x - l) <= grip) held |= kVoraEsquerra;
  else if (std::abs(x - r) <= grip) held |= kVoraDreta;
  if (std::abs(y - top) <= grip) held |= kVoraDalt;
  else if (std::abs(y - bottom) <= grip) held |= kVoraBaix;
  if (held) return held;
  return x >= l && x <= r && y >= top && y <= bottom ? kAgafaArea : kAgafaRes;
}

bool Editor::desplaca(int dx, int dy) {
  Template& t = m_.t;
  if (!t.valid_index(t.selectedArea)) return false;
  AreaRecord a = t.area(t.selectedArea);
  const int l = std::min(a.x0, a.x1), r = std::max(a.x0, a.x1);
  const int top = std::min(a.y0, a.y1), bottom = std::max(a.y0, a.y1);
  dx = std::clamp(dx, -l, kMaxCoord - r);
  dy = std::clamp(dy, -top, kMaxCoord - bottom);
  if (dx == 0 && dy == 0) return false;
  copia();
  a.x0 = static_cast<i16>(a.x0 + dx), a.x1 = static_cast<i16>(a.x1 + dx);
  a.y0 = static_cast<i16>(a.y0 + dy), a.y1 = static_cast<i16>(a.y1 + dy);
  t.area(t.selectedArea) = a;
  t.modified = true;
  selecciona(t.selectedArea);
  return true;
}

std::vector<AreaRecord> Editor::arees_seleccionades() const {
  const Template& t = m_.t;
  if (!t.valid_index(t.selectedArea)) return {};
  return {t.area(t.selectedArea)};
}

void Editor::retalla() { elimina_area(); }

bool Editor::enganxa(const std::vector<AreaRecord>& areas) {
  if (areas.empty() || !caben(areas.size())) return false;
  copia();
  for (AreaRecord a : areas) {
    a.page = m_.t.currentPage;
    a.clamp_corners();
    m_.afegeix_area(a);
  }
  m_.t.modified = true;
  selecciona(m_.t.areaCount());
  return true;
}

bool Editor::prem(double x, double y) {
  if (eina_ == kEinaSeleccio) {
    // A press on the selected area takes hold of it (or of its edges) to move or resize it.
    agafat_ = agafa_a(x, y);
    if (agafat_ != kAgafaRes) {
      agafat_x_ = x, agafat_y_ = y;
      agafat_area_ = m_.t.area(m_.t.selectedArea);
      copia();
      return true;
    }
  }
  if (eina_ == kEinaDibuix) {
    if (m_.dragging) return false;  // the tablet is drawing
    if (entrada_tauleta) entrada_tauleta(false);
    drag_mouse_ = true;
    dibuixa_area(coordenada_plantilla(x), coordenada_plantilla(y), 0);
    return false;
  }
  const i16 k = m_.area_at(rounded(x), rounded(y));
  if (k == 0) return false;
  m_.mostra_area(k);
  return true;
}

void Editor::mou(double x, double y) {
  if (agafat_ != kAgafaRes) {
    Template& t = m_.t;
    if (!t.valid_index(t.selectedArea)) {
      agafat_ = kAgafaRes;
      return;
    }
    const int dx = static_cast<int>(rounded(x - agafat_x_));
    const int dy = static_cast<int>(rounded(y - agafat_y_));
    const AreaRecord& o = agafat_area_;
    int l = std::min(o.x0, o.x1), r = std::max(o.x0, o.x1);
    int top = std::min(o.y0, o.y1), bottom = std::max(o.y0, o.y1);
    if (agafat_ == kAgafaArea) {
      const int mx = std::clamp(dx, -l, kMaxCoord - r), my = std::clamp(dy, -top, kMaxCoord - bottom);
      l += mx, r += mx, top += my, bottom += my;
    } else {
      // An edge never passes the opposite one: the area keeps one unit at least.
      if (agafat_ & kVoraEsquerra) l = std::clamp(l + dx, 0, r - 1);
      if (agafat_ & kVoraDreta) r = std::clamp(r + dx, l + 1, static_cast<int>(kMaxCoord));
      if (agafat_ & kVoraDalt) top = std::clamp(top + dy, 0, bottom - 1);
      if (agafat_ & kVoraBaix) bottom = std::clamp(bottom + dy, top + 1, static_cast<int>(kMaxCoord));
    }
    AreaRecord& a = t.area(t.selectedArea);
    const AreaRecord before = a;
    a.x0 = static_cast<i16>(l), a.x1 = static_cast<i16>(r);
    a.y0 = static_cast<i16>(top), a.y1 = static_cast<i16>(bottom);
    if (!(a == before)) {
      t.modified = true;
      selecciona(t.selectedArea);
    }
    return;
  }
  if (!drag_mouse_ || !m_.dragging) return;
  dibuixa_area(coordenada_plantilla(x), coordenada_plantilla(y), 1);
}

void Editor::deixa_anar(double x, double y) {
  if (agafat_ != kAgafaRes) {
    mou(x, y);
    agafat_ = kAgafaRes;
    // The move or resize is one step: the next change starts another.
    copia();
    return;
  }
  if (!drag_mouse_) return;
  drag_mouse_ = false;
  if (m_.dragging) dibuixa_area(coordenada_plantilla(x), coordenada_plantilla(y), 2);
  if (entrada_tauleta) entrada_tauleta(true);
}

bool Editor::desa_area(const ControlsArea& c, bool refresh) {
  if (m_.busy()) return false;
  Template& t = m_.t;
  if (!t.valid_index(t.selectedArea)) {
    beep_.beep();
    return false;
  }
  AreaRecord a = t.area(t.selectedArea);
  // One undo step per burst: typing in the text, moving the bars, the other controls.
  const bool corners = a.x0 != clamp_coord(c.x0) || a.x1 != clamp_coord(c.x1) ||
                       a.y0 != clamp_coord(c.y0) || a.y1 != clamp_coord(c.y1);
  const int burst = t.selectedArea * 4 + (corners ? 1 : a.text != c.text ? 2 : 3);
  if (burst != rafega_) {
    copia();
    rafega_ = burst;
  }
  const bool clear_clip = c.clipKind != a.clipKind;
  const bool moved = a.page != t.currentPage;
  a.x0 = clamp_coord(c.x0);
  a.x1 = clamp_coord(c.x1);
  a.y0 = clamp_coord(c.y0);
  a.y1 = clamp_coord(c.y1);
  a.page = t.currentPage;
  a.clipKind = c.clipKind;
  a.clipFile = clear_clip ? std::string() : c.clipFile;
  a.text = c.text;
  a.repeat = c.repeat;
  t.area(t.selectedArea) = a;
  t.modified = true;
  if (refresh) {
    selecciona(t.selectedArea);
  } else if (moved) {
    // The area now shows on this page; the controls keep what the user is typing.
    int count = 0;
    for (const AreaRecord& r : t.areas) count += r.page == t.currentPage;
    t.areasOnPage = static_cast<i16>(count);
    m_.redibuixa();
  }
  return clear_clip;
}

void Editor::elimina_area() {
  Template& t = m_.t;
  if (!t.valid_index(t.selectedArea)) return;
  copia();
  m_.elimina_area(t.selectedArea);
  t.selectedArea = 0;
  selecciona_primera();
}

void Editor::afegeix_area() {
  if (m_.t.areaCount() >= kMaxAreas) {
    if (avisa) avisa(kTextMassaArees);
    return;
  }
  copia();
  AreaRecord a;
  a.x0 = 1, a.y0 = 1, a.x1 = 20, a.y1 = 20;
  a.page = m_.t.currentPage;
  m_.afegeix_area(a);
  selecciona(m_.t.areaCount());
}

void Editor::area_maxima() {
  const Template& t = m_.t;
  for (const AreaRecord& a : t.areas)
    if (a.page == t.currentPage) return;
  if (t.areaCount() >= kMaxAreas) {
    if (avisa) avisa(kTextMassaArees);
    return;
  }
  copia();
  AreaRecord a;
  a.x0 = 0, a.y0 = 0, a.x1 = kMaxCoord, a.y1 = kMaxCoord;
  a.page = t.currentPage;
  m_.afegeix_area(a);
  selecciona(m_.t.areaCount());
}

bool Editor::inicia_subdivisio() {
  if (!m_.t.valid_index(m_.t.selectedArea)) {
    beep_.beep();
    return false;
  }
  copia();
  return true;
}

ResultatSubdivisio Editor::subdivideix(int files, int columnes) {
  Template& t = m_.t;
  if (!t.valid_index(t.selectedArea)) return ResultatSubdivisio::sense_area;
  files = std::clamp(files, 1, 10);
  columnes = std::clamp(columnes, 1, 10);
  AreaRecord cell = t.area(t.selectedArea);
  // Corners may be stored either way round: the grid starts at the top-left one.
  const int left = std::min(cell.x0, cell.x1), right = std::max(cell.x0, cell.x1);
  const int top = std::min(cell.y0, cell.y1), bottom = std::max(cell.y0, cell.y1);
  const int w = (right - left) / columnes;
  const int h = (bottom - top) / files;
  if ((columnes > 1 && w == 0) || (files > 1 && h == 0)) return ResultatSubdivisio::massa_petita;
  if (t.areaCount() - 1 + files * columnes > kMaxAreas) return ResultatSubdivisio::massa_arees;
  m_.elimina_area(t.selectedArea);
  for (int r = 0; r < files; ++r) {
    for (int c = 0; c < columnes; ++c) {
      cell.x0 = static_cast<i16>(left + c * w);
      cell.x1 = static_cast<i16>(cell.x0 + w);
      cell.y0 = static_cast<i16>(top + r * h);
      cell.y1 = static_cast<i16>(cell.y0 + h);
      m_.afegeix_area(cell);
    }
  }
  selecciona(t.areaCount());
  return ResultatSubdivisio::fet;
}

bool Editor::afegeix_pagina(int mode, bool ball) {
  if (ball && !caben(8)) return false;
  copia();
  try {
    m_.insereix_pagina(mode);
  } catch (const Failure&) {
    if (avisa) avisa(kTextMassaPagines);
    return false;
  }
  // The page count is part of the file.
  m_.t.modified = true;
  if (ball) m_.NOU_TRUST();
  return true;
}

bool Editor::caben(std::size_t more) {
  if (m_.t.areas.size() + more <= static_cast<std::size_t>(kMaxAreas)) return true;
  if (avisa) avisa(kTextMassaArees);
  return false;
}

void Editor::afegeix_model(const std::vector<AreaRecord>& areas) {
  for (AreaRecord a : areas) {
    a.page = m_.t.currentPage;
    a.auxPath.clear();
    a.clamp_corners();
    m_.afegeix_area(a);
  }
  m_.t.modified = true;
  selecciona_primera();
}

bool Editor::insereix_model(int mode, const std::vector<AreaRecord>& areas) {
  if (!caben(areas.size()) || !afegeix_pagina(mode, false)) return false;
  afegeix_model(areas);
  return true;
}

bool Editor::enganxa_model(const std::vector<AreaRecord>& areas) {
  if (!caben(areas.size())) return false;
  copia();
  afegeix_model(areas);
  return true;
}

void Editor::elimina_pagina() {
  Template& t = m_.t;
  copia();
  t.pageAreaOrdinal = 1;
  t.areasOnPage = 0;
  const i16 page = t.currentPage;
  for (int i = 1; i <= t.areaCount();) {
    AreaRecord& a = t.area(i);
    if (a.page == page) {
      m_.elimina_area(i);  // the next area moved into index i
      continue;
    }
    if (a.page > page) --a.page;
    ++i;
  }
  if (static_cast<std::size_t>(page) <= t.pagePictures.size())
    t.pagePictures.erase(t.pagePictures.begin() + (page - 1));
  // The only page is emptied, never removed: a template always has a page to show.
  t.pageCount = std::max<i16>(1, static_cast<i16>(t.pageCount - 1));
  t.currentPage = t.pageCount;
  t.modified = true;
  selecciona_primera();
}

void Editor::selecciona(int k) { m_.selecciona(k); }

void Editor::selecciona_primera() { m_.refresca_pagina(); }

}  // namespace padix
