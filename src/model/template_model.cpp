// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "model/template_model.h"

#include <algorithm>

#include "common/failure.h"

namespace padix {

namespace {

// Sets the busy flag and puts back what it was however the guarded block is left.
class BusyGuard {
 public:
  explicit BusyGuard(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~BusyGuard() { flag_ = was_; }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  bool& flag_;
  bool was_;
};

}  // namespace

void TemplateModel::nova_plantilla() {
  t.fileName = kUntitled;
  t.coverPicture.clear();
  t.startProgram.clear();
  t.startFile.clear();
  t.startKeys.clear();
  t.docFile.clear();
  t.description.clear();
  t.appWindowTitle.clear();
  t.pageCount = 1;
  t.areas.clear();
  t.pagePictures.clear();
  t.formatVersion = 1;
  t.currentPage = 1;
  t.selectedArea = 0;
}

void TemplateModel::afegeix_area(const AreaRecord& area) {
  // The area count is 16-bit.
  if (t.areas.size() >= 32767) throw Failure(fail::overflow);
  t.areas.push_back(area);
  ++t.areasOnPage;
  ++t.pageAreaOrdinal;
  t.modified = true;
}

void TemplateModel::elimina_area(int k) {
  if (k == t.selectedArea) t.selectedArea = 0;
  if (!t.valid_index(k)) return;
  t.areas.erase(t.areas.begin() + (k - 1));
  --t.areasOnPage;
  --t.pageAreaOrdinal;
  t.modified = true;
}

i16 TemplateModel::area_at(i16 x, i16 y) {
  t.pageAreaOrdinal = 0;
  for (int i = 1; i <= t.areaCount(); ++i) {
    const AreaRecord& a = t.area(i);
    if (a.page != t.currentPage) continue;
    ++t.pageAreaOrdinal;
    if (a.contains(x, y)) return static_cast<i16>(i);
  }
  return 0;
}

void TemplateModel::mostra_area(int k) {
  {
    BusyGuard guard(busy_);
    AreaEditorFields f;
    if (!t.valid_index(k)) {
      t.selectedArea = 0;
      t.pageAreaOrdinal = 0;
      t.areasOnPage = 0;
      f.areaCounter = "----- àrees";
      // An empty page still has its number.
      f.pageCounter =
          std::to_string(t.currentPage) + "/" + std::to_string(t.pageCount) + " pàgines";
    } else {
      t.selectedArea = static_cast<i16>(k);
      const AreaRecord& a = t.area(k);
      f.has_area = true;
      f.x0 = a.x0;
      f.x1 = a.x1;
      f.y0 = a.y0;
      f.y1 = a.y1;
      f.clipKind = a.clipKind;
      f.clipFile = a.clipFile;
      f.text = a.text;
      f.repeat = a.repeat;
      f.areaCounter = std::to_string(t.pageAreaOrdinal) + "/" + std::to_string(t.areasOnPage) +
                      " àrees";
      f.pageCounter =
          std::to_string(t.currentPage) + "/" + std::to_string(t.pageCount) + " pàgines";
    }
    if (view_) view_->show_area_fields(f);
  }
  redibuixa();
}

void TemplateModel::selecciona(int k) {
  int count = 0, ordinal = 0;
  for (int i = 1; i <= t.areaCount(); ++i) {
    if (t.area(i).page != t.currentPage) continue;
    ++count;
    if (i == k) ordinal = count;
  }
  t.areasOnPage = static_cast<i16>(count);
  t.pageAreaOrdinal = static_cast<i16>(ordinal);
  mostra_area(k);
}

void TemplateModel::refresca_pagina() {
  int first = 0;
  int count = 0;
  for (int i = 1; i <= t.areaCount(); ++i) {
    if (t.area(i).page != t.currentPage) continue;
    if (first == 0) first = i;
    ++count;
  }
  t.areasOnPage = static_cast<i16>(count);
  t.pageAreaOrdinal = 1;
  t.selectedArea = static_cast<i16>(first);
  redibuixa();
  mostra_area(first);
}

void TemplateModel::redibuixa() {
  if (dragging || busy_) return;
  BusyGuard guard(busy_);
  if (!view_) return;
  view_->begin_outlines();
  for (int i = 1; i <= t.areaCount(); ++i) {
    const AreaRecord& a = t.area(i);
    if (i != t.selectedArea && a.page == t.currentPage)
      view_->draw_outline(a.x0, a.y0, a.x1, a.y1, false);
  }
  if (t.valid_index(t.selectedArea)) {
    const AreaRecord& a = t.area(t.selectedArea);
    if (a.page == t.currentPage) view_->draw_outline(a.x0, a.y0, a.x1, a.y1, true);
  }
  view_->end_outlines();
}

void TemplateModel::area_seguent() {
  if (t.pageAreaOrdinal >= t.areasOnPage) {
    beep_.beep();
    return;
  }
  for (int i = t.selectedArea + 1; i <= t.areaCount(); ++i) {
    if (t.area(i).page == t.currentPage) {
      ++t.pageAreaOrdinal;
      mostra_area(i);
      return;
    }
  }
}

void TemplateModel::area_anterior() {
  if (t.pageAreaOrdinal <= 1) {
    beep_.beep();
    return;
  }
  for (int i = std::min<int>(t.selectedArea - 1, t.areaCount()); i >= 1; --i) {
    if (t.area(i).page == t.currentPage) {
      --t.pageAreaOrdinal;
      mostra_area(i);
      return;
    }
  }
}

void TemplateModel::pagina_anterior() {
  if (t.currentPage <= 1) return;
  --t.currentPage;
  refresca_pagina();
}

void TemplateModel::pagina_seguent() {
  if (t.currentPage >= t.pageCount) return;
  ++t.currentPage;
  refresca_pagina();
}

void TemplateModel::insereix_pagina(int mode) {
  // "Before" puts the new page where the current one is; the current page and the later
  // ones move up by one.
  const int p = mode == 1 ? t.currentPage : t.currentPage + 1;
  // Both numbers are 16-bit: check before anything changes.
  const i16 count = to_i16(t.pageCount + 1.0);
  const i16 page = to_i16(p);
  for (const AreaRecord& a : t.areas)
    if (a.page == 32767 && a.page >= page) throw Failure(fail::overflow);
  t.pageCount = count;
  for (AreaRecord& a : t.areas)
    if (a.page >= page) ++a.page;
  // A page's own picture moves with it.
  if (static_cast<std::size_t>(page) <= t.pagePictures.size())
    t.pagePictures.insert(t.pagePictures.begin() + (page - 1), std::string());
  t.currentPage = page;
  refresca_pagina();
}

int TemplateModel::NOU_TRUST() {
  static constexpr i16 cells[8][2] = {{0, 0}, {40, 0}, {80, 0}, {0, 40},
                                      {80, 40}, {0, 80}, {40, 80}, {80, 80}};
  for (const auto& c : cells) {
    AreaRecord a;
    a.x0 = c[0];
    a.x1 = static_cast<i16>(c[0] + 39);
    a.y0 = c[1];
    a.y1 = static_cast<i16>(c[1] + 39);
    a.page = t.currentPage;
    afegeix_area(a);
  }
  mostra_area(t.areaCount());
  return 0;
}

}  // namespace padix
