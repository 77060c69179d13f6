// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "dialogs/media_picker.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/file_names.h"
#include "common/text.h"
#include "files/media_files.h"
#include "dialogs/dialog_texts.h"
#include "i18n/messages.h"
#include "platform/qt/qt_picture.h"

namespace padix::dialogs {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kPreviewSide = 220;

std::string join(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

}  // namespace

MediaPicker::MediaPicker(QWidget* parent, const MediaPickerSetup& setup, const PathResolver& paths,
                         platform::Pictures& pictures, platform::SoundPreview* preview)
    : QDialog(parent), pictures_(pictures), preview_(preview), setup_(setup), paths_(paths) {
  setObjectName("Fitxers");
  setWindowTitle(setup.title.empty() ? text_de("Fitxers") : q(setup.title));
  setModal(true);

  auto* v = new QVBoxLayout(this);
  v->addLayout(browse_grid(setup));
  v->addLayout(button_row());
  resize(720, 480);

  setTabOrder(drive_, dirs_);
  setTabOrder(dirs_, files_);
  setTabOrder(files_, sound_);
  setTabOrder(sound_, kind_);
  setTabOrder(kind_, name_);
  setTabOrder(name_, ok_);
  setTabOrder(ok_, cancel_);

  connect_controls();

  kind_->setCurrentIndex(0);
  std::string start = setup.start_folder;
  if (start.empty() || !ves_a(start)) mostra_carpeta(drive_->count() ? drive_->itemData(0).toString().toStdString() : "/");
  files_->setFocus();
}

// The places, the folder shown, the two lists with the preview beside them, the kind and the name.
QGridLayout* MediaPicker::browse_grid(const MediaPickerSetup& setup) {
  auto* places_label = new QLabel(text_de("Lloc:"), this);
  places_label->setObjectName("LblLloc");
  drive_ = anomena(new QComboBox(this), "Drive1", "Llocs on començar a buscar");
  for (const Lloc& l : llocs(paths_, setup.template_folder, setup.padix_folder))
    drive_->addItem(q(l.nom), q(l.cami));
  places_label->setBuddy(drive_);

  path_ = new QLabel(this);
  path_->setObjectName("CarpetaActual");
  path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  path_->setWordWrap(true);

  auto* dirs_label = new QLabel(text_de("&Carpetes:"), this);
  dirs_label->setObjectName("LblCarpetes");
  dirs_ = anomena(new QListWidget(this), "Dir1", "Carpetes: Intro hi entra, «..» puja un nivell");
  dirs_label->setBuddy(dirs_);
  auto* files_label = new QLabel(text_de("F&itxers:"), this);
  files_label->setObjectName("LblFitxers");
  files_ = anomena(new QListWidget(this), "File1", "Fitxers del tipus triat");
  files_label->setBuddy(files_);

  auto* kind_label = new QLabel(text_de("&Tipus:"), this);
  kind_label->setObjectName("LblTipus");
  kind_ = anomena(new QComboBox(this), "Tipus_fitxer", "Tipus de fitxer");
  for (int k : tipus_de_fitxer())
    kind_->addItem(k == kProgramKind ? text_de("Programes") : q(missatge(k)), k);
  kind_label->setBuddy(kind_);

  auto* name_label = new QLabel(text_de("&Nom:"), this);
  name_label->setObjectName("LblNom");
  name_ = anomena(new QLineEdit(this), "Text1", "Nom del fitxer: escriviu-lo i premeu Intro per anar-hi");
  name_label->setBuddy(name_);

  auto* grid = new QGridLayout;
  grid->addWidget(places_label, 0, 0);
  grid->addWidget(drive_, 0, 1, 1, 2);
  grid->addWidget(path_, 1, 0, 1, 3);
  grid->addWidget(dirs_label, 2, 0);
  grid->addWidget(files_label, 2, 1);
  grid->addWidget(dirs_, 3, 0);
  grid->addWidget(files_, 3, 1);
  grid->addLayout(preview_column(), 2, 2, 2, 1);
  grid->addWidget(kind_label, 4, 0);
  grid->addWidget(kind_, 4, 1, 1, 2);
  grid->addWidget(name_label, 5, 0);
  grid->addWidget(name_, 5, 1, 1, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  return grid;
}

// The picture preview and, for sounds, the play button.
QVBoxLayout* MediaPicker::preview_column() {
  image_ = anomena(new QLabel(this), "Image1", "Vista prèvia de la imatge");
  image_->setFixedSize(kPreviewSide, kPreviewSide);
  image_->setAlignment(Qt::AlignCenter);
  image_->setFrameShape(QFrame::StyledPanel);
  image_->setWordWrap(true);
  sound_ = anomena(new QToolButton(this), "so", "Escoltar el so");
  sound_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  sound_->setText(text_de("Escoltar"));
  sound_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  sound_->hide();
  sound_timer_ = new QTimer(this);
  sound_timer_->setInterval(250);
  auto* preview_box = new QVBoxLayout;
  preview_box->addWidget(image_);
  preview_box->addWidget(sound_, 0, Qt::AlignHCenter);
  preview_box->addStretch();
  return preview_box;
}

QHBoxLayout* MediaPicker::button_row() {
  ok_ = anomena(new QPushButton(text_de("Acceptar"), this), "Command1_0", "Acceptar el fitxer seleccionat");
  cancel_ = anomena(new QPushButton(text_de("Cancel·lar"), this), "Command1_1", "Tancar sense triar cap fitxer");
  // Enter in the name box goes to the name; it must not press a button.
  ok_->setAutoDefault(false);
  cancel_->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  return buttons;
}

void MediaPicker::connect_controls() {
  connect(drive_, &QComboBox::activated, this,
          [this](int i) { mostra_carpeta(drive_->itemData(i).toString().toStdString()); });
  connect(dirs_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const std::string name = item->data(Qt::UserRole).toString().toStdString();
    mostra_carpeta(name == ".." ? (folder_part(folder_).empty() ? "/" : folder_part(folder_))
                                : join(folder_, name));
  });
  connect(kind_, &QComboBox::activated, this, [this](int i) { tria_tipus(kind_->itemData(i).toInt()); });
  connect(files_, &QListWidget::currentRowChanged, this, [this] { fitxer_seleccionat(); });
  connect(files_, &QListWidget::itemActivated, this, [this] { accept(); });
  connect(name_, &QLineEdit::returnPressed, this, [this] {
    if (!ves_a(name_->text().toStdString())) QApplication::beep();
  });
  connect(sound_, &QToolButton::clicked, this, [this] { commuta_so(); });
  connect(sound_timer_, &QTimer::timeout, this, [this] {
    if (!preview_ || !preview_->playing()) atura_so();
  });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

MediaPicker::~MediaPicker() { atura_so(); }

void MediaPicker::done(int result) {
  atura_so();
  accepted_ = result == QDialog::Accepted;
  if (!accepted_) files_->setCurrentRow(-1);
  QDialog::done(result);
}

void MediaPicker::mostra_carpeta(const std::string& folder) {
  folder_ = folder.empty() ? "/" : folder;
  path_->setText(q(folder_));
  path_->setAccessibleName(q(folder_));
  dirs_->clear();
  if (folder_ != "/") {
    auto* up = new QListWidgetItem(QStringLiteral(".."), dirs_);
    up->setData(Qt::UserRole, QStringLiteral(".."));
  }
  for (const std::string& d : llista_carpetes(folder_)) {
    auto* item = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirIcon), q(d), dirs_);
    item->setData(Qt::UserRole, q(d));
  }
  for (int i = 0; i < drive_->count(); ++i)
    if (drive_->itemData(i).toString().toStdString() == folder_) drive_->setCurrentIndex(i);
  omple_fitxers();
}

void MediaPicker::omple_fitxers() {
  atura_so();
  files_->clear();
  image_->clear();
  sound_->hide();
  for (const std::string& f : llista_fitxers(folder_, kind_->currentData().toInt())) files_->addItem(q(f));
}

void MediaPicker::tria_tipus(int kind) {
  const int i = kind_->findData(kind);
  kind_->setCurrentIndex(i >= 0 ? i : kind_->findData(kProgramKind));
  omple_fitxers();
  name_->clear();
}

bool MediaPicker::ves_a(const std::string& name) {
  const auto d = padix::ves_a(paths_, name, setup_.template_folder);
  if (!d) return false;
  if (d->tipus >= 0) kind_->setCurrentIndex(kind_->findData(d->tipus));
  mostra_carpeta(d->carpeta);
  name_->clear();
  if (!d->fitxer.empty()) {
    const auto found = files_->findItems(q(d->fitxer), Qt::MatchExactly);
    if (!found.isEmpty()) files_->setCurrentItem(found.front());
  }
  return true;
}

std::string MediaPicker::seleccionat() const {
  const QListWidgetItem* item = files_->currentItem();
  if (!item || files_->currentRow() < 0) return {};
  return join(folder_, item->text().toStdString());
}

std::optional<std::string> MediaPicker::fitxer_triat() const {
  if (!accepted_) return std::nullopt;
  const std::string f = seleccionat();
  if (f.empty()) return std::nullopt;
  return f;
}

void MediaPicker::fitxer_seleccionat() {
  atura_so();
  image_->clear();
  sound_->hide();
  const std::string file = seleccionat();
  if (file.empty()) return;
  name_->setText(files_->currentItem()->text());
  switch (vista_del_fitxer(file)) {
    case Vista::Imatge: {
      const auto pic = pictures_.load(file);
      const auto* qp = dynamic_cast<const platform::QtPicture*>(pic.get());
      if (qp && !qp->image().isNull()) {
        image_->setPixmap(QPixmap::fromImage(qp->image().scaled(kPreviewSide - 4, kPreviewSide - 4,
                                                                Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        image_->setAccessibleDescription(files_->currentItem()->text());
      } else {
        image_->setText(text_de("Aquesta imatge no es pot llegir."));
      }
      break;
    }
    case Vista::So:
      if (preview_) sound_->show();
      break;
    case Vista::Cap: break;
  }
}

void MediaPicker::commuta_so() {
  if (!preview_) return;
  if (preview_->playing()) {
    atura_so();
    return;
  }
  if (!preview_->play(seleccionat())) {
    image_->setText(text_de("Aquest so no es pot reproduir."));
    return;
  }
  sound_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
  sound_->setText(text_de("Aturar"));
  sound_->setToolTip(text_de("Aturar el so"));
  sound_->setAccessibleName(text_de("Aturar el so"));
  sound_timer_->start();
}

void MediaPicker::atura_so() {
  if (sound_timer_) sound_timer_->stop();
  if (preview_) preview_->stop();
  if (!sound_) return;
  sound_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  sound_->setText(text_de("Escoltar"));
  sound_->setToolTip(text_de("Escoltar el so"));
  sound_->setAccessibleName(text_de("Escoltar el so"));
}

}  // namespace padix::dialogs
