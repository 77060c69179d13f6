// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Operations on the open template that every part of the program uses.
#include "model/template.h"
#include "model/template_view.h"
#include "platform/beep.h"

namespace padix {

class TemplateModel {
 public:
  explicit TemplateModel(platform::Beep& beep) : beep_(beep) {}

  Template t;

  void set_view(TemplateView* view) { view_ = view; }

  void nova_plantilla();
  void afegeix_area(const AreaRecord& area);
  void elimina_area(int k);
  i16 area_at(i16 x, i16 y);
  void mostra_area(int k);
  // mostra_area with the counters recounted: k's place among the current page's areas.
  void selecciona(int k);
  void refresca_pagina();
  void redibuixa();
  void area_seguent();
  void area_anterior();
  void pagina_anterior();
  void pagina_seguent();
  // An empty page after the current page (mode 2), or in its place before it (mode 1); it
  // becomes the current page. Throws Failure(overflow), changing nothing, when the page numbers would
  // not fit in 16 bits.
  void insereix_pagina(int mode);
  // Appends the dance-pad areas to the current page; returns 0 (the empty value).
  int NOU_TRUST();

  // Set by the editor while a rubber band is dragged; redraws wait for it.
  bool dragging = false;
  // True while controls are being filled, so their change handlers store nothing.
  bool busy() const { return busy_; }

 private:
  platform::Beep& beep_;
  TemplateView* view_ = nullptr;
  bool busy_ = false;
};

}  // namespace padix
