// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "tracker/qt/calibracio_window.h"

#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>

#include "i18n/messages.h"

namespace padix::tracker::qt {

namespace {

QString u(const std::string& s) { return QString::fromStdString(s); }
QString caption(const char* catalan) { return u(tradueix(catalan)); }

// Windows colour values are BGR.
QColor bgr(std::uint32_t v) {
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

std::size_t index(Control c) { return static_cast<std::size_t>(c); }

}  // namespace

Picture1::Picture1(QWidget* parent) : QWidget(parent) {
  setObjectName("Picture1");
  setFixedSize(640, 480);
  setCursor(Qt::CrossCursor);
}

// The picture keeps the camera's shape: a 16:9 camera is shown letterboxed, not stretched.
QRectF Picture1::area() const {
  const double w = width(), h = height();
  if (aspecte <= 0 || w <= 0 || h <= 0) return QRectF(0, 0, w, h);
  if (aspecte > w / h) {
    const double hh = w / aspecte;
    return QRectF(0, (h - hh) / 2, w, hh);
  }
  const double ww = h * aspecte;
  return QRectF((w - ww) / 2, 0, ww, h);
}

void Picture1::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(64, 64, 64));
  // Everything below is drawn in the picture's own 640 x 480 coordinates.
  const QRectF a = area();
  p.translate(a.topLeft());
  p.scale(a.width() / 640.0, a.height() / 480.0);
  const QRect pic(0, 0, 640, 480);
  if (preview_on && !preview.isNull())
    p.drawImage(pic, preview);
  else if (image1_visible && !image1.isNull())
    p.drawImage(pic, image1);
  QFont f = font();
  f.setBold(true);
  p.setFont(f);
  for (std::size_t k = 0; k < 4; ++k) {
    if (!ppunt[k].visible) continue;
    const QRect r(ppunt[k].h - 6, ppunt[k].v - 8, 13, 16);
    p.fillRect(r, Qt::red);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, QString::number(k + 1));
  }
  for (std::size_t k = 0; k < 2; ++k) {
    if (!tpunt[k].visible) continue;
    // Where the camera sees the marker (a ring), and where the mapping puts it (a red dot).
    const QPoint at(tpunt[k].h, tpunt[k].v);
    if (k == 0) {
      p.setPen(QPen(Qt::cyan, 2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(at, 8, 8);
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::red);
      p.drawEllipse(at, 5, 5);
      p.setBrush(Qt::NoBrush);
    }
  }
  for (const Quadrat& q : dibuixos) p.fillRect(QRect(q.h, q.v, 6, 6), q.color);
}

void Picture1::mousePressEvent(QMouseEvent* e) {
  const QRectF a = area();
  if (!a.contains(e->position()) || a.width() <= 0 || a.height() <= 0) return;
  if (on_press)
    on_press((e->position().x() - a.left()) * 640.0 / a.width(),
             (e->position().y() - a.top()) * 480.0 / a.height());
}

// The second press of a double click has come as a press already.
void Picture1::mouseDoubleClickEvent(QMouseEvent*) {}

FinestraCalibracio::FinestraCalibracio(ServeisCalibracio serveis, std::string still_frame,
                                       std::string carpeta_programa, bool dispositiu_present,
                                       QWidget* parent)
    : QDialog(parent), serveis_(serveis), dispositiu_present_(dispositiu_present) {
  setObjectName("TNC_CALIB");
  setWindowTitle(caption("Calibrar Marcam"));
  setModal(true);

  picture_ = new Picture1(this);
  picture_->on_press = [this](double x, double y) {
    ++premses_;
    logica_->premsa(x, y);
    escriu_geometria();
  };
  for (int k = 0; k < 4; ++k) {
    auto* b = new QPushButton(QString::number(k + 1), this);
    b->setObjectName(QString("b_test_%1").arg(k));
    b->setFixedWidth(32);
    connect(b, &QPushButton::clicked, this, [this, k] { logica_->boto_cantonada(k + 1); });
    b_test_[static_cast<std::size_t>(k)] = b;
  }
  auto* imatge = new QGridLayout;
  imatge->addWidget(b_test_[0], 0, 0, Qt::AlignLeft);
  imatge->addWidget(b_test_[1], 0, 0, Qt::AlignRight);
  imatge->addWidget(picture_, 1, 0);
  imatge->addWidget(b_test_[3], 2, 0, Qt::AlignLeft);
  imatge->addWidget(b_test_[2], 2, 0, Qt::AlignRight);

  auto* columna = new QVBoxLayout;
  controls_[index(Control::webcam)] = fes_boto("webcam", "Imatge WebCam", false);
  controls_[index(Control::marcam_engega)] = fes_boto("marcam_engega", "Marcam", true);
  controls_[index(Control::mides_defecte)] = fes_boto("mides_defecte", "Mides x defecte", false);
  controls_[index(Control::amaga_fons)] = fes_boto("amaga_fons", "Fons", true);
  controls_[index(Control::calibrar)] = fes_boto("calibrar", "Calibrar mides", true);
  controls_[index(Control::chkToggleAlarm)] = fes_boto("chkToggleAlarm", "Test", true);
  for (QPushButton* b : controls_) columna->addWidget(b);
  connect(boto(Control::webcam), &QPushButton::clicked, this, [this] { logica_->boto_webcam(); });
  connect(boto(Control::mides_defecte), &QPushButton::clicked, this,
          [this] { logica_->boto_mides_defecte(); });
  for (Control c : {Control::marcam_engega, Control::amaga_fons, Control::calibrar,
                    Control::chkToggleAlarm})
    connect(boto(c), &QPushButton::toggled, this, [this, c](bool on) { logica_->clic(c, on); });

  inv_v_ = new QCheckBox(caption("Inv Vertical"), this);
  inv_v_->setObjectName("WEBCAM_INV_V");
  inv_h_ = new QCheckBox(caption("Inv Horitzontal"), this);
  inv_h_->setObjectName("WEBCAM_INV_H");
  connect(inv_v_, &QCheckBox::clicked, this, [this](bool on) { logica_->inversio_v(on); });
  connect(inv_h_, &QCheckBox::clicked, this, [this](bool on) { logica_->inversio_h(on); });
  columna->addWidget(inv_v_);
  columna->addWidget(inv_h_);

  auto* ajustos = new QGridLayout;
  auto* l_pixel = new QLabel(caption("Pícsels"), this);
  auto* l_temps = new QLabel(caption("Temps"), this);
  v_pixel_ = new QLineEdit("2", this);
  v_pixel_->setObjectName("v_pixel");
  v_temps_ = new QLineEdit("1.00", this);
  v_temps_->setObjectName("v_temps");
  l_pixel->setBuddy(v_pixel_);
  l_temps->setBuddy(v_temps_);
  ajustos->addWidget(l_pixel, 0, 0);
  ajustos->addWidget(l_temps, 0, 1);
  ajustos->addWidget(v_pixel_, 1, 0);
  ajustos->addWidget(v_temps_, 1, 1);
  for (int k = 0; k < 2; ++k) {
    vpxy_[static_cast<std::size_t>(k)] = new QLabel(this);
    vpxy_[static_cast<std::size_t>(k)]->setObjectName(QString("vpxy_%1").arg(k));
    fvpx_[static_cast<std::size_t>(k)] = new QLabel(this);
    fvpx_[static_cast<std::size_t>(k)]->setObjectName(QString("fvpx_%1").arg(k));
    ajustos->addWidget(vpxy_[static_cast<std::size_t>(k)], 2, k);
    ajustos->addWidget(fvpx_[static_cast<std::size_t>(k)], 3, k);
  }
  columna->addLayout(ajustos);
  columna->addStretch(1);
  auto* tancar = new QPushButton(caption("Tancar"), this);
  tancar->setObjectName("Command3");
  connect(tancar, &QPushButton::clicked, this, &QDialog::accept);
  columna->addWidget(tancar);

  auto* arrel = new QHBoxLayout(this);
  arrel->addLayout(imatge);
  arrel->addLayout(columna);

  ctrl_timer_ = new QTimer(this);
  ctrl_timer_->setObjectName("ctrlTimer");
  ctrl_timer_->setInterval(65);
  connect(ctrl_timer_, &QTimer::timeout, this, [this] { logica_->tick(); });
  preview_timer_ = new QTimer(this);
  preview_timer_->setInterval(66);
  connect(preview_timer_, &QTimer::timeout, this, [this] { refresca_previsualitzacio(); });

  logica_ = std::make_unique<Calibracio>(serveis_, static_cast<VistaCalibracio&>(*this),
                                         std::move(still_frame), std::move(carpeta_programa));
  logica_->obre();
}

FinestraCalibracio::~FinestraCalibracio() {
  while (espera_ > 0) cursor_espera(false);
}

QPushButton* FinestraCalibracio::fes_boto(const char* name, const char* text, bool toggle) {
  auto* b = new QPushButton(caption(text), this);
  b->setObjectName(name);
  b->setCheckable(toggle);
  b->setAutoDefault(false);
  return b;
}

QPushButton* FinestraCalibracio::boto(Control c) { return controls_[index(c)]; }

void FinestraCalibracio::done(int r) {
  if (!tancada_) {
    tancada_ = true;
    ctrl_timer_->stop();
    preview_timer_->stop();
    logica_->tanca(dispositiu_present_);
  }
  QDialog::done(r);
}

void FinestraCalibracio::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  QTimer::singleShot(0, this, [this] { escriu_geometria(); });
}

// With PADIX_DUMP_CAPTIONS set (the tests), where the controls lie in the window goes to that
// file name followed by ".calibracio": "name x y width height", one control a line, and
// "presses N", the presses on the picture so far.
void FinestraCalibracio::escriu_geometria() {
  const char* dump = std::getenv("PADIX_DUMP_CAPTIONS");
  if (!dump || !*dump) return;
  QFile f(QString::fromLocal8Bit(dump) + ".calibracio");
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  for (QWidget* w : findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || !w->isVisible()) continue;
    const QPoint at = w->mapTo(this, QPoint(0, 0));
    f.write(QString("%1 %2 %3 %4 %5\n")
                .arg(w->objectName())
                .arg(at.x())
                .arg(at.y())
                .arg(w->width())
                .arg(w->height())
                .toUtf8());
  }
  f.write(QString("presses %1 0 0 0\n").arg(premses_).toUtf8());
}

void FinestraCalibracio::habilita(Control c, bool enabled) { boto(c)->setEnabled(enabled); }

void FinestraCalibracio::mostra_toggle(Control c, bool pressed) {
  QPushButton* b = boto(c);
  const QSignalBlocker block(b);
  b->setChecked(pressed);
}

void FinestraCalibracio::color_calibrar(bool groc) {
  boto(Control::calibrar)->setStyleSheet(groc ? "background-color: rgb(255, 255, 0);" : "");
  // A coloured button may lay the window out anew.
  QTimer::singleShot(0, this, [this] { escriu_geometria(); });
}

void FinestraCalibracio::color_boto(int k, bool groc) {
  if (k < 1 || k > 4) return;
  b_test_[static_cast<std::size_t>(k - 1)]->setStyleSheet(
      groc ? "background-color: rgb(255, 255, 0);" : "");
}

void FinestraCalibracio::previsualitza(bool on) {
  picture_->preview_on = on;
  if (on) {
    picture_->preview = QImage();
    preview_timer_->start();
  } else {
    preview_timer_->stop();
  }
  picture_->update();
}

void FinestraCalibracio::refresca_previsualitzacio() {
  platform::Frame f;
  if (!serveis_.captura.frame(f) || f.width <= 0 || f.height <= 0) return;
  picture_->preview =
      QImage(f.rgb.data(), f.width, f.height, f.width * 3, QImage::Format_RGB888).copy();
  picture_->aspecte = f.source_width > 0 && f.source_height > 0
                          ? static_cast<double>(f.source_width) / f.source_height
                          : 0.0;
  picture_->update();
}

void FinestraCalibracio::carrega_imatge(const std::string& path) {
  QImage img(u(path));
  // The photograph is laid on the picture exactly as the tracker sees the camera.
  picture_->image1 = img.isNull() ? QImage() : img.scaled(640, 480);
}

void FinestraCalibracio::mostra_imatge(bool visible) {
  picture_->image1_visible = visible;
  picture_->update();
}

void FinestraCalibracio::esborra_dibuixos() {
  picture_->dibuixos.clear();
  picture_->update();
}

void FinestraCalibracio::quadrat(int h, int v, std::uint32_t color_bgr) {
  picture_->dibuixos.push_back({h, v, bgr(color_bgr)});
  picture_->update();
}

void FinestraCalibracio::marcador(int k, bool visible, int h, int v) {
  if (k < 1 || k > 4) return;
  picture_->ppunt[static_cast<std::size_t>(k - 1)] = {visible, h, v};
  picture_->update();
}

void FinestraCalibracio::tpunt(int k, bool visible, int h, int v) {
  if (k < 0 || k > 1) return;
  picture_->tpunt[static_cast<std::size_t>(k)] = {visible, h, v};
  picture_->update();
}

void FinestraCalibracio::lectures(double rebut_h, double rebut_v, int h, int v) {
  vpxy_[0]->setText(QString::number(rebut_h));
  vpxy_[1]->setText(QString::number(rebut_v));
  fvpx_[0]->setText(QString::number(h));
  fvpx_[1]->setText(QString::number(v));
}

void FinestraCalibracio::cursor_espera(bool on) {
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++espera_;
  } else if (espera_ > 0) {
    QApplication::restoreOverrideCursor();
    --espera_;
  }
}

void FinestraCalibracio::temporitzador(bool on) {
  if (on)
    ctrl_timer_->start();
  else
    ctrl_timer_->stop();
}

void FinestraCalibracio::repinta() { picture_->repaint(); }

void FinestraCalibracio::desmarca_inversio() {
  inv_h_->setChecked(false);
  inv_v_->setChecked(false);
}

std::string FinestraCalibracio::v_pixel() { return v_pixel_->text().toStdString(); }
std::string FinestraCalibracio::v_temps() { return v_temps_->text().toStdString(); }

}  // namespace padix::tracker::qt
