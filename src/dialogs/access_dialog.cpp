// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "dialogs/access_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "access/switch_names.h"
#include "dialogs/access_texts.h"

namespace padix::dialogs {

namespace {

// The preview's sheet: two rows of three areas.
std::vector<access::Row> sample_rows() {
  std::vector<access::Row> rows(2);
  int k = 1;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c, ++k)
      rows[static_cast<std::size_t>(r)].push_back({k, {4 + c * 39, 6 + r * 57, 4 + c * 39 + 34, 6 + r * 57 + 50}, ""});
  return rows;
}

QSpinBox* spin(QWidget* parent, const char* name, int lo, int hi, int step, int value, const char* suffix) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(name);
  s->setRange(lo, hi);
  s->setSingleStep(step);
  s->setValue(value);
  s->setSuffix(suffix);
  return s;
}

void paint_colour_button(QPushButton* b, std::uint32_t c) {
  QPixmap pm(16, 16);
  pm.fill(QColor::fromRgb(static_cast<QRgb>(c)));
  b->setIcon(QIcon(pm));
}

}  // namespace

AccessPreview::AccessPreview(QWidget* parent) : QWidget(parent) {
  setObjectName("VistaPreviaAcces");
  timer_ = new QTimer(this);
  timer_->setInterval(50);
  connect(timer_, &QTimer::timeout, this, [this] { tick(); });
  setMinimumSize(180, 120);
}

void AccessPreview::show_settings(const access::Settings& s) {
  s_ = s;
  // The preview always moves by itself, so the pace can be judged without a switch.
  access::Settings auto_scan = s;
  auto_scan.switches = 1;
  auto_scan.rounds = 1000;
  scanner_.reset();
  if (s.method == access::Method::Scan) {
    scanner_.emplace(auto_scan);
    scanner_->start(sample_rows(), QDateTime::currentMSecsSinceEpoch());
  }
  dwell_start_ = QDateTime::currentMSecsSinceEpoch();
  if (s.method == access::Method::Click) timer_->stop(); else timer_->start();
  update();
}

void AccessPreview::tick() {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  if (scanner_ && scanner_->tick(now)) {
    // Rows choose themselves in the preview now and then, to show the way into a row.
    const auto& h = scanner_->highlight();
    if (h.kind == access::Highlight::Kind::RowOf && h.row == 2) scanner_->press(1, now);
  }
  if (s_.method == access::Method::Dwell && now - dwell_start_ > s_.dwell_ms + 600) dwell_start_ = now;
  update();
}

void AccessPreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), palette().color(QPalette::Base));
  const double sx = width() / 120.0, sy = height() / 120.0;
  auto r = [&](const access::Box& b) { return QRectF(b.x0 * sx, b.y0 * sy, (b.x1 - b.x0) * sx, (b.y1 - b.y0) * sy); };
  p.setPen(QPen(palette().color(QPalette::Mid), 1));
  for (const auto& row : sample_rows())
    for (const auto& it : row) p.drawRect(r(it.box));
  const QColor c = QColor::fromRgb(static_cast<QRgb>(s_.colour));
  const double thick = std::max(4.0, width() * 0.02);
  if (s_.method == access::Method::Dwell) {
    const auto b = sample_rows()[0][1].box;
    const double f = std::clamp(double(QDateTime::currentMSecsSinceEpoch() - dwell_start_) / s_.dwell_ms, 0.0, 1.0);
    QColor fill = c;
    fill.setAlpha(120);
    const QRectF a = r(b);
    p.fillRect(QRectF(a.left(), a.bottom() - a.height() * f, a.width(), a.height() * f), fill);
    p.setPen(QPen(c, 3));
    p.drawRect(a);
    return;
  }
  if (!scanner_) return;
  const auto& h = scanner_->highlight();
  p.setPen(QPen(c, thick));
  p.setBrush(Qt::NoBrush);
  switch (h.kind) {
    case access::Highlight::Kind::Area:
    case access::Highlight::Kind::RowOf:
      p.drawRect(r(h.box));
      break;
    case access::Highlight::Kind::Line:
      p.drawLine(QPointF(0, h.y * sy), QPointF(width(), h.y * sy));
      [[fallthrough]];
    case access::Highlight::Kind::Column:
      p.drawLine(QPointF(h.x * sx, 0), QPointF(h.x * sx, height()));
      break;
    case access::Highlight::Kind::None:
      break;
  }
}

AccessDialog::AccessDialog(const access::Settings& s, QWidget* parent) : QDialog(parent), base_(s) {
  setObjectName("DialegAcces");
  setWindowTitle(text_acces("Mètode d'accés"));
  auto* v = new QVBoxLayout(this);
  v->addWidget(method_box(s));
  auto* row = new QHBoxLayout;
  QGroupBox* dwell = dwell_box(s);
  row->addWidget(scan_box(s), 1);
  row->addLayout(look_column(dwell, s), 1);
  v->addLayout(row);

  // What is wrong with the switches, beside the buttons, until it is put right.
  problem_ = new QLabel(this);
  problem_->setObjectName("ProblemaAcces");
  problem_->setWordWrap(true);
  problem_->setStyleSheet("color: #b00020; font-weight: bold;");
  problem_->hide();
  v->addWidget(problem_);
  v->addWidget(button_box());

  connect_changes();
  changed();
}

QGroupBox* AccessDialog::method_box(const access::Settings& s) {
  auto* how = new QGroupBox(text_acces("Com prem l'alumne"), this);
  auto* hv = new QVBoxLayout(how);
  method_ = new QButtonGroup(this);
  const char* names[] = {"MetodeClic", "MetodePermanencia", "MetodeEscombrat"};
  const char* captions[] = {"Clic (tocar o clicar l'àrea)", "Permanència (reposar el punter sobre l'àrea)",
                            "Escombrat amb polsadors"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(text_acces(captions[i]), how);
    b->setObjectName(names[i]);
    method_->addButton(b, i);
    hv->addWidget(b);
  }
  method_->button(static_cast<int>(s.method))->setChecked(true);
  return how;
}

QGroupBox* AccessDialog::dwell_box(const access::Settings& s) {
  auto* dwell = new QGroupBox(text_acces("Permanència"), this);
  auto* df = new QFormLayout(dwell);
  dwell_ms_ = spin(dwell, "Permanencia", 200, 10000, 100, s.dwell_ms, " ms");
  tolerance_ = spin(dwell, "Tolerancia", 0, 20, 1, s.tolerance, "");
  tolerance_->setSuffix(text_acces(" unitats"));
  df->addRow(text_acces("Temps de repòs:"), dwell_ms_);
  df->addRow(text_acces("Tolerància al tremolor:"), tolerance_);
  return dwell;
}

QGroupBox* AccessDialog::scan_box(const access::Settings& s) {
  auto* scan = new QGroupBox(text_acces("Escombrat"), this);
  auto* sf = new QFormLayout(scan);
  switches_ = new QComboBox(scan);
  switches_->setObjectName("Polsadors");
  switches_->addItem(text_acces("1 (automàtic: el ressalt avança sol)"));
  switches_->addItem(text_acces("2 (el polsador 1 avança, el 2 tria)"));
  switches_->setCurrentIndex(s.switches == 2 ? 1 : 0);
  grouping_ = new QComboBox(scan);
  grouping_->setObjectName("Agrupacio");
  grouping_->addItem(text_acces("Àrea per àrea"));
  grouping_->addItem(text_acces("Fila i després àrea"));
  grouping_->addItem(text_acces("Punt (dues línies)"));
  grouping_->setCurrentIndex(static_cast<int>(s.grouping));
  step_ms_ = spin(scan, "Pas", 200, 10000, 100, s.step_ms, " ms");
  rounds_ = spin(scan, "Voltes", 1, 100, 1, s.rounds, "");
  switch1_ = new QLineEdit(QString::fromStdString(s.switch1), scan);
  switch1_->setObjectName("Polsador1");
  switch2_ = new QLineEdit(QString::fromStdString(s.switch2), scan);
  switch2_->setObjectName("Polsador2");
  for (QLineEdit* e : {switch1_, switch2_}) e->setToolTip(text_acces("Una tecla (F9, ENTER...), JOY1 a JOY16 o CLIC"));
  debounce_ = spin(scan, "Rebuig", 0, 2000, 10, s.debounce_ms, " ms");
  speak_ = new QCheckBox(text_acces("Dir en veu alta cada àrea ressaltada"), scan);
  speak_->setObjectName("Veu");
  speak_->setChecked(s.speak);
  sf->addRow(text_acces("Polsadors:"), switches_);
  sf->addRow(text_acces("Agrupació:"), grouping_);
  sf->addRow(text_acces("Pas:"), step_ms_);
  sf->addRow(text_acces("Voltes sense triar:"), rounds_);
  sf->addRow(text_acces("Polsador 1:"), switch1_);
  sf->addRow(text_acces("Polsador 2:"), switch2_);
  sf->addRow(text_acces("Rebuig de rebots:"), debounce_);
  sf->addRow(speak_);
  return scan;
}

// Dwell above, then the highlight colour and the preview.
QVBoxLayout* AccessDialog::look_column(QGroupBox* dwell, const access::Settings& s) {
  auto* right = new QVBoxLayout;
  right->addWidget(dwell);
  colour_value_ = s.colour;
  colour_ = new QPushButton(text_acces("Color del ressalt..."), this);
  colour_->setObjectName("ColorRessalt");
  paint_colour_button(colour_, colour_value_);
  connect(colour_, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(QColor::fromRgb(static_cast<QRgb>(colour_value_)), this,
                                            text_acces("Color del ressalt..."));
    if (!c.isValid()) return;
    colour_value_ = c.rgb() & 0xFFFFFF;
    paint_colour_button(colour_, colour_value_);
    changed();
  });
  right->addWidget(colour_);
  auto* pv = new QGroupBox(text_acces("Vista prèvia"), this);
  auto* pvl = new QVBoxLayout(pv);
  preview_ = new AccessPreview(pv);
  pvl->addWidget(preview_);
  right->addWidget(pv, 1);
  return right;
}

QDialogButtonBox* AccessDialog::button_box() {
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(text_acces("D'acord"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("DAcord");
  ok->setDefault(true);
  buttons->addButton(text_acces("Cancel·lar"), QDialogButtonBox::RejectRole)->setObjectName("Cancellar");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  return buttons;
}

// Any change shows in the preview at once.
void AccessDialog::connect_changes() {
  connect(method_, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) changed();
  });
  for (QSpinBox* sp : {dwell_ms_, tolerance_, step_ms_, rounds_, debounce_})
    connect(sp, &QSpinBox::valueChanged, this, [this] { changed(); });
  for (QComboBox* cb : {switches_, grouping_})
    connect(cb, &QComboBox::currentIndexChanged, this, [this] { changed(); });
}

access::Settings AccessDialog::settings() const {
  access::Settings s = base_;
  s.method = static_cast<access::Method>(std::max(0, method_->checkedId()));
  s.dwell_ms = dwell_ms_->value();
  s.tolerance = tolerance_->value();
  s.switches = switches_->currentIndex() + 1;
  s.grouping = static_cast<access::Grouping>(grouping_->currentIndex());
  s.step_ms = step_ms_->value();
  s.rounds = rounds_->value();
  s.switch1 = switch1_->text().trimmed().toUpper().toStdString();
  s.switch2 = switch2_->text().trimmed().toUpper().toStdString();
  s.debounce_ms = debounce_->value();
  s.speak = speak_->isChecked();
  s.colour = colour_value_;
  return s;
}

void AccessDialog::changed() {
  const access::Settings s = settings();
  const bool scan = s.method == access::Method::Scan;
  for (QWidget* w : std::initializer_list<QWidget*>{switches_, grouping_, step_ms_, rounds_, switch1_, switch2_,
                                                    debounce_, speak_})
    w->setEnabled(scan);
  switch2_->setEnabled(scan && s.switches == 2);
  step_ms_->setEnabled(scan && s.switches == 1);
  rounds_->setEnabled(scan && s.switches == 1);
  dwell_ms_->setEnabled(s.method == access::Method::Dwell);
  tolerance_->setEnabled(s.method == access::Method::Dwell);
  preview_->show_settings(s);
}

void AccessDialog::accept() {
  const access::Settings s = settings();
  if (s.method == access::Method::Scan) {
    const auto a = access::parse_switch(s.switch1);
    const auto b = access::parse_switch(s.switch2);
    const char* problem = nullptr;
    QLineEdit* at = nullptr;
    if (!a) {
      problem = "El polsador 1 no és una tecla, un botó JOY1 a JOY16 ni CLIC.";
      at = switch1_;
    } else if (s.switches == 2 && !b) {
      problem = "El polsador 2 no és una tecla, un botó JOY1 a JOY16 ni CLIC.";
      at = switch2_;
    } else if (s.switches == 2 && *a == *b) {
      problem = "Els dos polsadors són el mateix.";
      at = switch2_;
    }
    if (problem) {
      problem_->setText(text_acces(problem));
      problem_->show();
      at->setFocus();
      at->selectAll();
      return;
    }
  }
  problem_->hide();
  QDialog::accept();
}

}  // namespace padix::dialogs
