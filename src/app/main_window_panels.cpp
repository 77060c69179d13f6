// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The main window's two pages: the editor (the sheet with its bars, the area editor beside it,
// the auxiliary key panel) and run mode's on-screen tablet with its finish button.
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>

#include "actions/key_panel.h"
#include "actions/programs.h"
#include "app/authoring.h"
#include "app/canvas_area.h"
#include "app/editor_layout.h"
#include "app/finish_button.h"
#include "app/icons.h"
#include "app/main_window.h"

namespace padix::app {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
QString u(const char* s) { return QString::fromUtf8(s); }

// Between the sheet and the finish button, so a press aimed at the sheet never reaches it.
constexpr int kFinishGap = 24;

// The captions of the auxiliary key panel, in the order of its 31 texts.
const char* const kKeyCaptions[kKeyPanelButtons] = {
    "Ins", "Inici", "Re.Pg", "F2",  "Supr", "Fi",  "Av.Pg", "F3",  "Tab",  "Retr", "BloqNum",
    "F4",  "Esc",   " Imp.P", "Bloc.Desp", "F5", "←", "↑", "→", "+", "Pausa", "↓", "Intro",
    "F6",  "%",     "F11",  "F10", "F9",  "F8",  "F1",  "F7"};

// Where each panel button sits (row, column), six to a row: editing keys, then arrows and
// signs, then the function keys.
const int kKeyPlace[kKeyPanelButtons][2] = {
    {0, 0}, {0, 1}, {0, 2}, {3, 3}, {1, 0}, {1, 1}, {1, 2}, {3, 4}, {0, 4}, {0, 5}, {1, 5},
    {3, 5}, {0, 3}, {3, 0}, {3, 1}, {4, 0}, {2, 0}, {2, 1}, {2, 3}, {2, 4}, {1, 4}, {2, 2},
    {1, 3}, {4, 1}, {2, 5}, {5, 0}, {4, 5}, {4, 4}, {4, 3}, {3, 2}, {4, 2}};

}  // namespace

QWidget* MainWindow::build_editor() {
  auto* w = new QWidget(this);
  w->setObjectName("Editor");
  // The overlay with the x bars beneath it and the y bars beside it, along its axes.
  auto* canvas = new CanvasArea(w);
  canvas->setObjectName("Llenc");
  px_area_ = new OverlayPicture(canvas);
  px_area_->setObjectName("PXArea");
  // Reached with Tab too: the Delete key deletes the selected area there.
  px_area_->setFocusPolicy(Qt::StrongFocus);
  add_axis_bars(canvas);
  add_number_fields(canvas);

  QWidget* side = build_area_editor();
  auto* layout = new EditorLayout(w, canvas, side);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(18);
  set_editor_tab_order(side);
  return w;
}

// The four bars that place the selected area's edges, each with its caption and value.
void MainWindow::add_axis_bars(CanvasArea* canvas) {
  static const char* const names[4] = {"ScrollX0", "scrollx1", "ScrollY0", "ScrollY1"};
  static const char* const labels[4] = {"TxX0", "TxX1", "TxY0", "TxY1"};
  static const char* const captions[4] = {"X0:", "X1:", "Y0:", "Y1:"};
  static const char* const caption_names[4] = {"LblX0", "LblX1", "LblY0", "LblY1"};
  QLabel* caption_labels[4];
  for (int i = 0; i < 4; ++i) {
    const bool horizontal = i < 2;
    scroll_[i] = new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, canvas);
    scroll_[i]->setObjectName(names[i]);
    scroll_[i]->setRange(0, 119);
    // Scroll bars invert their keys by default; an x bar's Right arrow must raise its value.
    if (horizontal) scroll_[i]->setInvertedControls(false);
    // Reached with Tab and moved with the arrows; a click leaves the focus where it was.
    scroll_[i]->setFocusPolicy(Qt::TabFocus);
    // Leaving a bar takes the undo copy, with the bar's edit in it.
    scroll_[i]->installEventFilter(this);
    tx_coord_[i] = new QLabel("0", canvas);
    tx_coord_[i]->setObjectName(labels[i]);
    tx_coord_[i]->setProperty("coord", true);
    caption_labels[i] = new QLabel(u(captions[i]), canvas);
    caption_labels[i]->setObjectName(caption_names[i]);
    caption_labels[i]->setProperty("axis", true);
    connect(scroll_[i], &QScrollBar::valueChanged, this, [this, i](int v) {
      tx_coord_[i]->setText(QString::number(v));
      desa_area(true);
    });
  }
  canvas->set_parts(px_area_, caption_labels, scroll_, tx_coord_);
}

void MainWindow::add_number_fields(CanvasArea* canvas) {
  // Beside each bar its value as a number field: typed, or stepped with its arrows.
  static const char* const number_names[4] = {"NumX0", "NumX1", "NumY0", "NumY1"};
  QWidget* numbers[4];
  for (int i = 0; i < 4; ++i) {
    auto* n = new QSpinBox(canvas);
    n->setObjectName(number_names[i]);
    n->setRange(0, 119);
    n->setButtonSymbols(QAbstractSpinBox::NoButtons);
    n->setAlignment(Qt::AlignCenter);
    // A typed number counts once it is complete (Enter or leaving the field).
    n->setKeyboardTracking(false);
    n->setFocusPolicy(Qt::StrongFocus);
    n->installEventFilter(this);
    QScrollBar* bar = scroll_[i];
    connect(bar, &QScrollBar::valueChanged, n, [n](int v) {
      const QSignalBlocker quiet(n);
      n->setValue(v);
    });
    connect(n, &QSpinBox::valueChanged, bar, [bar](int v) { bar->setValue(v); });
    numbers[i] = n;
    number_fields_[i] = n;
  }
  canvas->set_numbers(numbers);
}

void MainWindow::set_editor_tab_order(QWidget* side) {
  // Tab goes from the sheet to the selected area's text, then as the eye does: the bars in
  // their order, then the panel from top to bottom.
  QWidget* order[] = {px_area_, tx_text_, scroll_[0], scroll_[1], scroll_[2], scroll_[3],
                      side->findChild<QWidget*>("pAG_ANT"), side->findChild<QWidget*>("PAG_SEG"),
                      side->findChild<QWidget*>("PrevArea"), side->findChild<QWidget*>("NextArea"),
                      tx_app_, option_txt_, option_bmp_,
                      side->findChild<QWidget*>("BuscaClip"), side->findChild<QWidget*>("VeureClip"),
                      ch_repe_};
  for (std::size_t k = 1; k < std::size(order); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
}

QWidget* MainWindow::build_area_editor() {
  auto* side = new QFrame(this);
  side->setObjectName("EditorArea");
  auto* v = new QVBoxLayout(side);
  v->setContentsMargins(14, 12, 14, 12);
  v->setSpacing(8);

  v->addLayout(nav_row(side, {"pAG_ANT", "PAG_SEG", "MsgPagina", "0/0 pàgines"}, msg_pagina_,
                       [this] { e_.model.pagina_anterior(); }, [this] { e_.model.pagina_seguent(); }));
  v->addLayout(nav_row(side, {"PrevArea", "NextArea", "MsgArea", "0/0 àrees"}, msg_area_,
                       [this] { e_.model.area_anterior(); }, [this] { e_.model.area_seguent(); }));
  add_keys_box(side, v);

  key_panel_ = build_key_panel();
  key_panel_->setParent(side);
  key_panel_->hide();
  v->addWidget(key_panel_);

  v->addWidget(build_clip_box(side));
  if (!look_edit_) look_edit_ = new AreaLookEdit(this, e_, files_, ini_path());
  v->addWidget(look_edit_->button(side));

  ch_repe_ = new QCheckBox(u("Repetició de lectures"), side);
  ch_repe_->setObjectName("ChRepe");
  connect(ch_repe_, &QCheckBox::toggled, this, [this] { desa_area(false); });
  v->addWidget(ch_repe_);
  return side;
}

// Back and forward buttons around a counter ("0/0 pàgines").
QHBoxLayout* MainWindow::nav_row(QWidget* side, const NavNames& names, QLabel*& counter,
                                 std::function<void()> back, std::function<void()> fwd) {
  auto* row = new QHBoxLayout;
  auto* b1 = new QToolButton(side);
  b1->setObjectName(names.prev);
  b1->setIcon(icona(Icona::Anterior));
  b1->setAutoRaise(true);
  auto* b2 = new QToolButton(side);
  b2->setObjectName(names.next);
  b2->setIcon(icona(Icona::Seguent));
  b2->setAutoRaise(true);
  counter = new QLabel(u(names.caption), side);
  counter->setObjectName(names.counter);
  counter->setAlignment(Qt::AlignCenter);
  counter->setProperty("counter", true);
  connect(b1, &QToolButton::clicked, this, std::move(back));
  connect(b2, &QToolButton::clicked, this, std::move(fwd));
  row->addWidget(b1);
  row->addWidget(counter, 1);
  row->addWidget(b2);
  return row;
}

// The selected area's keys, with the insertion buttons below them.
void MainWindow::add_keys_box(QWidget* side, QVBoxLayout* v) {
  auto* keys_label = new QLabel(u("Tecles:"), side);
  keys_label->setObjectName("LblTecles");
  v->addWidget(keys_label);
  tx_text_ = new QPlainTextEdit(side);
  tx_text_->setObjectName("TxText");
  QFont mono("Monospace");
  mono.setStyleHint(QFont::TypeWriter);
  tx_text_->setFont(mono);
  // Tab moves on; a tab inside the keys is written "{TAB}".
  tx_text_->setTabChangesFocus(true);
  tx_text_->installEventFilter(this);
  tx_text_->viewport()->installEventFilter(this);
  connect(tx_text_, &QPlainTextEdit::textChanged, this, [this] { desa_area(false); });
  v->addWidget(tx_text_, 1);
  v->addWidget(authoring_->insertion_buttons(side));
}

// The file the area puts on the clipboard, a text or a picture.
QWidget* MainWindow::build_clip_box(QWidget* side) {
  clip_box_ = new QFrame(side);
  clip_box_->setObjectName("MarcClip");
  auto* cg = new QGridLayout(clip_box_);
  cg->setContentsMargins(0, 0, 0, 0);
  auto* clip_label = new QLabel(u("Carregar fitxer a la carpeta:"), clip_box_);
  clip_label->setObjectName("LblClip");
  cg->addWidget(clip_label, 0, 0, 1, 4);
  tx_app_ = new QLineEdit(clip_box_);
  tx_app_->setObjectName("TxApp");
  connect(tx_app_, &QLineEdit::textEdited, this, [this] { desa_area(false); });
  cg->addWidget(tx_app_, 1, 0, 1, 4);
  option_txt_ = new QRadioButton(u("TXT"), clip_box_);
  option_txt_->setObjectName("Option1_0");
  option_bmp_ = new QRadioButton(u("BMP"), clip_box_);
  option_bmp_->setObjectName("Option1_1");
  option_txt_->setChecked(true);
  auto* options = new QButtonGroup(this);
  options->addButton(option_txt_, 0);
  options->addButton(option_bmp_, 1);
  connect(options, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) desa_area(false);
  });
  cg->addWidget(option_txt_, 2, 0);
  cg->addWidget(option_bmp_, 2, 1);
  auto* busca = new QPushButton(u("Fitxer..."), clip_box_);
  busca->setObjectName("BuscaClip");
  busca->setEnabled(false);  // the file choice comes with the area editing commands
  auto* veure = new QPushButton(u("Veure"), clip_box_);
  veure->setObjectName("VeureClip");
  connect(veure, &QPushButton::clicked, this, [this] {
    veure_fitxer(e_.p, e_.tpl().folder, tx_app_->text().toStdString());
  });
  cg->addWidget(busca, 2, 2);
  cg->addWidget(veure, 2, 3);
  clip_box_->hide();
  return clip_box_;
}

QWidget* MainWindow::build_key_panel() {
  auto* panel = new QFrame(this);
  panel->setObjectName("TecladoAux");
  auto* g = new QGridLayout(panel);
  g->setContentsMargins(0, 4, 0, 4);
  g->setHorizontalSpacing(3);
  g->setVerticalSpacing(3);
  for (int n = 1; n <= kKeyPanelButtons; ++n) {
    auto* b = new QPushButton(u(kKeyCaptions[n - 1]), panel);
    b->setObjectName(QString("Tecla_%1").arg(n));
    b->setToolTip(q(std::string(key_panel_text(n))));
    // The text box keeps the focus, so the panel stays while it is used.
    b->setFocusPolicy(Qt::NoFocus);
    b->setProperty("key", true);
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(b, &QPushButton::clicked, this, [this, n] { insereix_tecla(n); });
    g->addWidget(b, kKeyPlace[n - 1][0], kKeyPlace[n - 1][1]);
  }
  for (int c = 0; c < 6; ++c) g->setColumnStretch(c, 1);
  return panel;
}

QWidget* MainWindow::build_run_panel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("PanelExecucio");
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(2, 2, 2, 2);
  v->setSpacing(0);
  tauvirt_ = new OverlayPicture(panel);
  tauvirt_->setObjectName("Tauvirt");
  tauvirt_->setFocusPolicy(Qt::NoFocus);
  tauvirt_->set_run_mode_look(true);
  tauvirt_->installEventFilter(this);
  connect(tauvirt_, &OverlayPicture::pressed, this, [this](QPointF pt) {
    // A switch that is a click on the sheet presses no area of its own.
    if (access_ && access_->sheet_clicked()) return;
    run_window_.mostra_premsa(pt.x(), pt.y());
    poller_.clic_tauleta(pt.x(), pt.y());
  });
  v->addWidget(tauvirt_, 1);
  // The teacher's way out: apart from the sheet, at the side, and only for a held press.
  v->addSpacing(kFinishGap);
  auto* strip = new QHBoxLayout;
  strip->addStretch(1);
  auto* fin = new FinishButton(icona(Icona::Finalitzar), u("Finalitzar Aplicació"), panel);
  fin->setObjectName("BotoFinalitzar");
  fin->setFocusPolicy(Qt::NoFocus);
  if (const char* ms = std::getenv("PADIX_FINISH_HOLD_MS")) fin->set_hold_ms(std::atoi(ms));
  connect(fin, &FinishButton::confirmed, this, [this] { mode_.finalitzar_aplicacio(); });
  strip->addWidget(fin);
  v->addLayout(strip);
  return panel;
}

}  // namespace padix::app
