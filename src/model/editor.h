// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The template editor's tools and commands: the rubber band that draws an area, selection by
// click, storing the area controls, add / delete / maximum / subdivide, and adding and deleting
// pages, each taking the undo copy where it must. Plain logic over the model; the window only
// forwards its events here and shows what the model reports.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "model/template_model.h"
#include "platform/beep.h"

namespace padix {

struct Punt {
  i16 x = 0, y = 0;
  friend bool operator==(const Punt&, const Punt&) = default;
};

// The rubber band as drawn: the corner where the drag began and the opposite one.
struct Goma {
  Punt inici, fi;
};

// What the area editor's controls hold when one of them changes.
struct ControlsArea {
  i16 x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  i16 clipKind = 0;
  std::string clipFile;
  std::string text;
  bool repeat = false;
};

enum class ResultatSubdivisio { fet, sense_area, massa_petita, massa_arees };

// What a press on the selected area takes hold of: the whole area, or edges of it (the pointer
// shape shows which). Edges combine: left | top is the top-left corner.
enum Agafa : int {
  kAgafaRes = 0,
  kAgafaArea = 1,
  kVoraEsquerra = 2,
  kVoraDreta = 4,
  kVoraDalt = 8,
  kVoraBaix = 16,
};

inline constexpr int kEinaSeleccio = 0;
inline constexpr int kEinaDibuix = 1;
inline constexpr int kEinaTest = 3;

// A template coordinate: rounded (halves to even) and kept inside the 0..119 grid.
i16 coordenada_plantilla(double v);

class Editor {
 public:
  Editor(TemplateModel& model, platform::Beep& beep) : m_(model), beep_(beep) {}

  // Writes the one-level undo copy of the template as it is now.
  std::function<void()> copia_seguretat;
  // The tablet is switched off while the mouse draws (false) and back on after it (true).
  std::function<void(bool on)> entrada_tauleta;
  // The tool changed: the window shows the pressed button and the pointer.
  std::function<void(int tool)> eina_canviada;
  // The rubber band moved, appeared or went: the overlay paints it.
  std::function<void()> goma_canviada;
  // A command could not be carried out; the caption (Catalan) of the reason, for a message box.
  std::function<void(const char* caption)> avisa;

  int eina() const { return eina_; }
  void tria_eina(int tool);

  // The drawing step: phase 0 starts a rubber band at the point, 1 moves its far corner, 2 ends
  // it and creates the area unless it has no width or height.
  void dibuixa_area(i16 x, i16 y, int fase);
  bool dibuixant() const { return m_.dragging; }
  std::optional<Goma> goma() const;

  // The mouse on the overlay, in template units not yet rounded. A press returns true when it
  // selected an area (the window then puts the focus in the area text).
  bool prem(double x, double y);
  void mou(double x, double y);
  void deixa_anar(double x, double y);

  // Stores the controls into the selected area. Returns true when the clip-file box must be
  // emptied first because the clip kind changed.
  bool desa_area(const ControlsArea& c, bool refresh);

  void elimina_area();
  void afegeix_area();
  void area_maxima();
  // Subdividing: the check and undo copy before the dialog opens (false: nothing selected,
  // beeped), then the cells of the chosen grid.
  bool inicia_subdivisio();
  ResultatSubdivisio subdivideix(int files, int columnes);
  // A new empty page after (mode 2) or at the place of (mode 1) the current one; a dance pad
  // gets its default areas on it. False (with a warning) when no page can be added.
  bool afegeix_pagina(int mode, bool ball);
  // A page model's areas on a new page, or pasted into the current one; the first area of the
  // page is selected. False (with a warning, nothing changed) when they would not fit.
  bool insereix_model(int mode, const std::vector<AreaRecord>& areas);
  bool enganxa_model(const std::vector<AreaRecord>& areas);
  // Deletes the current page and its areas (the question is the window's).
  void elimina_pagina();

  // What a press at (x, y), in template units, would take hold of on the selected area.
  int agafa_a(double x, double y) const;
  // The selected area moved by (dx, dy) units, kept whole inside the grid: one undo step.
  // False (nothing changed) without a selected area or when it cannot move that way.
  bool desplaca(int dx, int dy);
  // The selected area (copy and cut); empty without one.
  std::vector<AreaRecord> arees_seleccionades() const;
  // Cut: the selected area deleted, as one undo step.
  void retalla();
  // Pasted areas onto the current page, one undo step; the last one selected. False (with a
  // warning) when they would not fit.
  bool enganxa(const std::vector<AreaRecord>& areas);

  // Selects area k and shows it with its place among the current page's areas.
  void selecciona(int k);
  // The first area of the current page, or none.
  void selecciona_primera();

 private:
  void copia() {
    rafega_ = 0;
    if (copia_seguretat) copia_seguretat();
  }
  void set_dragging(bool on);
  bool caben(std::size_t more);
  void afegeix_model(const std::vector<AreaRecord>& areas);

  TemplateModel& m_;
  platform::Beep& beep_;
  int eina_ = kEinaSeleccio;
  Punt drag_start_, drag_end_;
  bool drag_mouse_ = false;  // the drag was started by the mouse, not the tablet
  // A move or resize by the mouse: what is held, where the press was, the area as it was.
  int agafat_ = kAgafaRes;
  double agafat_x_ = 0, agafat_y_ = 0;
  AreaRecord agafat_area_;
  // The edit burst the area controls are in (area and what changed): a new one is a new step.
  int rafega_ = 0;
};

}  // namespace padix
