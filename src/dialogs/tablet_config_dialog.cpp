// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "dialogs/tablet_config_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/device_texts.h"
#include "i18n/messages.h"
#include "run/config.h"

namespace padix::dialogs {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The dialog's own captions in the two languages.
QString t(const char* catalan, const char* spanish) {
  return u(language_is_spanish() ? spanish : catalan);
}

QString caption_test() { return t("Test connexió", "Test conexión"); }
QString caption_stop() { return t("Aturar", "Parar"); }

}  // namespace

TabletConfigDialog::TabletConfigDialog(devices::EntornCalibracio& env, const EstatTauletes& state,
                                       QWidget* parent)
    : QDialog(parent), env_(env), state_(state), calib_(env, *this) {
  setObjectName("fincalibrar");
  setWindowTitle(t("Configuració Padix", "Configuración Padix"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(settings_form());
  for (int i = 0; i < 3; ++i) layout->addWidget(bar_box(i));
  layout->addLayout(button_row());

  step_ = new QTimer(this);
  step_->setObjectName("PasCalibracio");
  step_->setSingleShot(true);
  connect_controls();

  // Load: computer type 286, the configured port and model.
  tipus_->setCurrentIndex(0);
  tria_tipus(0);
  port_->setCurrentIndex(state_.port >= 0 && state_.port <= 6 ? state_.port : 0);
  const int configured = model_->findText(QString::fromStdString(state_.model));
  if (configured >= 0) model_->setCurrentIndex(configured);
}

QFormLayout* TabletConfigDialog::settings_form() {
  model_ = new QComboBox(this);
  model_->setObjectName("model_tau");
  for (const run::DriverModel* d : devices::Calibracio::tauletes()) model_->addItem(u(d->model()));
  port_ = new QComboBox(this);
  port_->setObjectName("tipus_port");
  port_->addItems({"Autodetect", "LPT1", "LPT2", "COM1", "COM2", "COM3", "COM4"});
  tipus_ = new QComboBox(this);
  tipus_->setObjectName("tipus_ord");
  for (int i = 0; i < devices::kTipusOrdinador; ++i)
    tipus_->addItem(i == devices::kTipusOrdinador - 1 ? t("Altres", "Otros")
                                                      : u(devices::nom_tipus_ordinador(i)));
  v_ini_ = new QLineEdit(this);
  v_ini_->setObjectName("v_ini");
  v_fi_ = new QLineEdit(this);
  v_fi_->setObjectName("v_fi");
  v_fi_->setReadOnly(true);

  dispositiu_ = new QComboBox(this);
  dispositiu_->setObjectName("dispositiu");
  omple_dispositius();
  joystick_ = new QComboBox(this);
  joystick_->setObjectName("joystick");
  omple_joysticks();

  auto* form = new QFormLayout;
  form->addRow(t("Model:", "Modelo:"), model_);
  form->addRow(t("Port:", "Puerto:"), port_);
  form->addRow(t("Ordinador:", "Ordenador:"), tipus_);
  form->addRow(t("Retard inicial:", "Retardo inicial:"), v_ini_);
  form->addRow(t("Retard:", "Retardo:"), v_fi_);
  form->addRow(QString::fromStdString(text_caption_dispositiu()), dispositiu_);
  form->addRow(u("Joystick:"), joystick_);
  return form;
}

// One calibration bar with its caption above it; they show and hide together.
QWidget* TabletConfigDialog::bar_box(int i) {
  bar_boxes_[i] = new QWidget(this);
  auto* box = new QVBoxLayout(bar_boxes_[i]);
  box->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(QString::fromStdString(text_barra_calibracio(i)), bar_boxes_[i]);
  caption->setObjectName(QString("Picture2Label_%1").arg(i));
  bars_[i] = new QProgressBar(bar_boxes_[i]);
  caption->setBuddy(bars_[i]);
  bars_[i]->setAccessibleName(caption->text());
  bars_[i]->setObjectName(QString("Picture2_%1").arg(i));
  bars_[i]->setRange(0, devices::Calibracio::kAmplada);
  bars_[i]->setValue(0);
  bars_[i]->setTextVisible(false);
  bars_[i]->setMinimumWidth(340);
  box->addWidget(caption);
  box->addWidget(bars_[i]);
  bar_boxes_[i]->setVisible(false);
  return bar_boxes_[i];
}

QHBoxLayout* TabletConfigDialog::button_row() {
  test_ = new QPushButton(caption_test(), this);
  test_->setObjectName("Command1_0");
  close_ = new QPushButton(t("Tancar", "Cerrar"), this);
  close_->setObjectName("Command1_1");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(test_);
  buttons->addStretch();
  buttons->addWidget(close_);
  return buttons;
}

void TabletConfigDialog::connect_controls() {
  connect(step_, &QTimer::timeout, this, [this] { calib_.pas(); });
  connect(test_, &QPushButton::clicked, this, [this] { boto_test(); });
  connect(close_, &QPushButton::clicked, this, [this] { accept(); });
  connect(tipus_, &QComboBox::currentIndexChanged, this, [this](int i) { tria_tipus(i); });
  // A choice is saved at once, so the test that follows reads the device chosen.
  connect(dispositiu_, &QComboBox::activated, this, [this](int i) {
    if (state_.tria_dispositiu) state_.tria_dispositiu(dispositiu_->itemData(i).toString().toStdString());
  });
  connect(joystick_, &QComboBox::activated, this, [this](int i) {
    if (state_.tria_joystick) state_.tria_joystick(i);
  });
  // A start delay typed by hand is kept; the type shows "Altres" for it.
  connect(v_ini_, &QLineEdit::textEdited, this, [this] {
    const QSignalBlocker block(tipus_);
    tipus_->setCurrentIndex(devices::kTipusOrdinador - 1);
  });
}

TabletConfigDialog::~TabletConfigDialog() {
  calib_.atura();
  if (cursor_) QApplication::restoreOverrideCursor();
}

void TabletConfigDialog::omple_dispositius() {
  dispositiu_->addItem(QString::fromStdString(text_dispositiu_automatic()), QString());
  bool listed = state_.dispositiu.empty();
  for (const CandidatTauleta& c : state_.candidats) {
    QString text = QString::fromStdString(c.nom);
    if (!c.by_id.empty()) text += u(" — ") + QString::fromStdString(c.by_id);
    if (c.pantalla) text += u(" (") + QString::fromStdString(text_pantalla_tactil()) + u(")");
    dispositiu_->addItem(text, QString::fromStdString(c.clau));
    // The saved key may be the name or any path of the device.
    if (!listed && (state_.dispositiu == c.clau || state_.dispositiu == c.nom ||
                    state_.dispositiu == c.by_id)) {
      dispositiu_->setCurrentIndex(dispositiu_->count() - 1);
      listed = true;
    }
  }
  // A saved device that is unplugged now stays chosen, and says so.
  if (!listed) {
    dispositiu_->addItem(QString::fromStdString(state_.dispositiu + " (" + text_no_connectat() + ")"),
                         QString::fromStdString(state_.dispositiu));
    dispositiu_->setCurrentIndex(dispositiu_->count() - 1);
  }
}

void TabletConfigDialog::omple_joysticks() {
  joystick_->addItem(QString::fromStdString(text_joystick_primer()));
  for (std::size_t i = 0; i < state_.joysticks.size(); ++i)
    joystick_->addItem(QString("%1: %2").arg(i + 1).arg(QString::fromStdString(state_.joysticks[i])));
  // A saved number beyond the joysticks plugged in now is kept.
  while (joystick_->count() <= state_.joystick)
    joystick_->addItem(QString("%1 (%2)").arg(joystick_->count()).arg(QString::fromStdString(text_no_connectat())));
  joystick_->setCurrentIndex(std::max(state_.joystick, 0));
}

QString TabletConfigDialog::port_text() const { return port_->currentText(); }

void TabletConfigDialog::tria_tipus(int index) {
  const std::int32_t d = devices::retard_inicial(index);
  v_ini_->setText(d < 0 ? QString() : QString::fromStdString(run::text_numero(d)));
}

void TabletConfigDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_ || !state_.present) return;
  activated_ = true;
  port_->setCurrentIndex(state_.port >= 0 && state_.port <= 6 ? state_.port : 0);
  {
    const QSignalBlocker block(tipus_);
    tipus_->setCurrentIndex(devices::tipus_per_retard(state_.retard_port));
  }
  v_ini_->setText(QString::fromStdString(run::text_numero(state_.retard_port)));
  v_fi_->clear();
}

void TabletConfigDialog::boto_test() {
  if (calib_.en_marxa()) {
    calib_.atura();
    return;
  }
  calib_.comenca(model_->currentIndex(), port_->currentIndex(), v_ini_->text().toStdString());
}

void TabletConfigDialog::done(int result) {
  // Closing in the middle of a search ends it first, without saving.
  calib_.atura();
  QDialog::done(result);
}

void TabletConfigDialog::barra(int index, int width) {
  if (index >= 0 && index < 3) bars_[index]->setValue(std::clamp(width, 0, devices::Calibracio::kAmplada));
}

void TabletConfigDialog::barres_visibles(bool b0, bool b1, bool b2) {
  bar_boxes_[0]->setVisible(b0);
  bar_boxes_[1]->setVisible(b1);
  bar_boxes_[2]->setVisible(b2);
}

void TabletConfigDialog::en_marxa(bool running) {
  test_->setText(running ? caption_stop() : caption_test());
  close_->setVisible(!running);
}

void TabletConfigDialog::v_fi(const std::string& text) { v_fi_->setText(QString::fromStdString(text)); }

void TabletConfigDialog::cursor_espera(bool on) {
  if (on == cursor_) return;
  cursor_ = on;
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void TabletConfigDialog::programa(int ms) {
  if (ms < 0)
    step_->stop();
  else
    step_->start(ms);
}

}  // namespace padix::dialogs
