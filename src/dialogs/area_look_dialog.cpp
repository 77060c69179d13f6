// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "dialogs/area_look_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/folder_list_editor.h"
#include "files/template_paths.h"
#include "i18n/sheet_texts.h"

namespace padix::dialogs {

namespace {

QString tx(const char* ca, const char* es) { return QString::fromStdString(text_full(ca, es)); }

// A small preview of a picture file, read at the size shown.
QPixmap preview_of(const QString& path, int side) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize s = reader.size();
  if (s.isValid()) reader.setScaledSize(s.scaled(side, side, Qt::KeepAspectRatio));
  const QImage img = reader.read();
  return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
}

QColor qcolour(Rgb c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

}  // namespace

AreaLookDialog::AreaLookDialog(QWidget* parent, const AreaLook& look, const std::string& typed_label,
                               std::string template_folder, const PathResolver& paths,
                               const PictogramIndex* pictograms)
    : QDialog(parent), folder_(std::move(template_folder)), paths_(paths), pictograms_(pictograms),
      background_(look.background), border_(look.border) {
  setObjectName("AspecteArea");
  setWindowTitle(tx("Aspecte de l'àrea", "Aspecto del área"));
  auto* form = new QFormLayout;
  add_label_rows(form, look, typed_label);
  add_colour_row(form, "Color de fons", "Color de fondo", has_background_, background_button_, background_);
  add_colour_row(form, "Color de la vora", "Color del borde", has_border_, border_button_, border_);
  add_picture_rows(form, look);
  add_pictogram_rows(form);
  auto* v = new QVBoxLayout(this);
  v->addLayout(form);
  v->addWidget(button_box());
  if (!look.label) search_->setText(QString::fromStdString(typed_label));
}

void AreaLookDialog::add_label_rows(QFormLayout* form, const AreaLook& look, const std::string& typed_label) {
  own_label_ = new QCheckBox(tx("Etiqueta pròpia:", "Etiqueta propia:"), this);
  own_label_->setObjectName("EtiquetaPropia");
  label_ = new QLineEdit(this);
  label_->setObjectName("Etiqueta");
  label_->setAccessibleName(tx("Etiqueta", "Etiqueta"));
  label_->setPlaceholderText(QString::fromStdString(typed_label));
  label_->setText(QString::fromStdString(look.label.value_or(typed_label)));
  own_label_->setChecked(look.label.has_value());
  label_->setEnabled(look.label.has_value());
  connect(own_label_, &QCheckBox::toggled, label_, &QWidget::setEnabled);
  form->addRow(own_label_, label_);

  place_ = new QComboBox(this);
  place_->setObjectName("LlocEtiqueta");
  place_->setAccessibleName(tx("Lloc de l'etiqueta", "Lugar de la etiqueta"));
  place_->addItem(tx("A sota de la imatge", "Debajo de la imagen"));
  place_->addItem(tx("A sobre de la imatge", "Encima de la imagen"));
  place_->addItem(tx("Sense etiqueta", "Sin etiqueta"));
  place_->setCurrentIndex(look.place == LabelPlace::below ? 0 : look.place == LabelPlace::above ? 1 : 2);
  form->addRow(tx("Etiqueta:", "Etiqueta:"), place_);
}

// A colour that may be left out: a check box to have it and a button to choose it.
void AreaLookDialog::add_colour_row(QFormLayout* form, const char* ca, const char* es, QCheckBox*& check,
                                    QPushButton*& button, std::optional<Rgb>& value) {
  check = new QCheckBox(tx(ca, es), this);
  button = new QPushButton(tx("Triar...", "Elegir..."), this);
  connect(button, &QPushButton::clicked, this, [this, &value, b = button, c = check] {
    pick_colour(value, b);
    show_colour(value, b, c);
  });
  connect(check, &QCheckBox::toggled, this, [this, &value, b = button, c = check](bool on) {
    if (!on) value.reset();
    else if (!value) value = 0xffffff;
    show_colour(value, b, c);
  });
  show_colour(value, button, check);
  form->addRow(check, button);
}

// The picture's name with buttons to choose a file or take it away, and its preview.
void AreaLookDialog::add_picture_rows(QFormLayout* form, const AreaLook& look) {
  picture_ = new QLineEdit(this);
  picture_->setObjectName("Imatge");
  picture_->setAccessibleName(tx("Imatge", "Imagen"));
  picture_->setText(QString::fromStdString(look.picture));
  auto* file = new QPushButton(tx("Fitxer...", "Archivo..."), this);
  auto* none = new QPushButton(tx("Treure", "Quitar"), this);
  auto* row = new QHBoxLayout;
  row->addWidget(picture_, 1);
  row->addWidget(file);
  row->addWidget(none);
  form->addRow(tx("Imatge:", "Imagen:"), row);
  connect(file, &QPushButton::clicked, this, [this] {
    const QString chosen = QFileDialog::getOpenFileName(
        this, tx("Triar una imatge", "Elegir una imagen"), QString::fromStdString(folder_),
        tx("Imatges", "Imágenes") + " (*.png *.jpg *.jpeg *.svg *.bmp *.gif *.PNG *.JPG *.JPEG *.SVG *.BMP *.GIF)");
    if (!chosen.isEmpty()) set_picture(chosen.toStdString());
  });
  connect(none, &QPushButton::clicked, this, [this] { set_picture({}); });

  preview_ = new QLabel(this);
  preview_->setFixedSize(96, 96);
  preview_->setAlignment(Qt::AlignCenter);
  form->addRow(QString(), preview_);
  connect(picture_, &QLineEdit::textChanged, this, [this](const QString& name) {
    preview_->setPixmap(preview_of(QString::fromStdString(fitxer_local(paths_, folder_, name.toStdString())), 96));
  });
  preview_->setPixmap(preview_of(QString::fromStdString(fitxer_local(paths_, folder_, look.picture)), 96));
}

// A word typed in the search box lists the pictograms it finds; choosing one takes its picture.
void AreaLookDialog::add_pictogram_rows(QFormLayout* form) {
  search_ = new QLineEdit(this);
  search_->setObjectName("CercaPictograma");
  search_->setAccessibleName(tx("Pictograma", "Pictograma"));
  search_->setPlaceholderText(pictograms_ && pictograms_->size() > 0
                                  ? tx("Escriviu una paraula", "Escriba una palabra")
                                  : tx("Afegiu carpetes de pictogrames a Opcions", "Añada carpetas de pictogramas en Opciones"));
  results_ = new QListWidget(this);
  results_->setObjectName("Pictogrames");
  results_->setAccessibleName(tx("Pictogrames trobats", "Pictogramas encontrados"));
  results_->setViewMode(QListView::IconMode);
  results_->setIconSize(QSize(64, 64));
  results_->setGridSize(QSize(96, 96));
  results_->setResizeMode(QListView::Adjust);
  results_->setMinimumSize(420, 220);
  connect(search_, &QLineEdit::textChanged, this, &AreaLookDialog::search);
  connect(results_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) set_picture(item->data(Qt::UserRole).toString().toStdString());
  });
  form->addRow(tx("Pictograma:", "Pictograma:"), search_);
  form->addRow(results_);
}

QDialogButtonBox* AreaLookDialog::button_box() {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tx("D'acord", "Aceptar"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tx("Cancel·lar", "Cancelar"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  return buttons;
}

void AreaLookDialog::search(const QString& word) {
  results_->clear();
  if (!pictograms_) return;
  // Previews are read as they are listed: a word typed letter by letter shows its first
  // matches at once.
  for (const auto& e : pictograms_->cerca(word.toStdString(), 40)) {
    auto* item = new QListWidgetItem(QIcon(preview_of(QString::fromStdString(e.path), 64)),
                                     QString::fromStdString(e.name), results_);
    item->setData(Qt::UserRole, QString::fromStdString(e.path));
    item->setToolTip(QString::fromStdString(e.path));
  }
}

void AreaLookDialog::set_picture(const std::string& path) {
  picture_->setText(QString::fromStdString(path.empty() ? path : relativitza(folder_, path)));
}

void AreaLookDialog::pick_colour(std::optional<Rgb>& target, QPushButton* button) {
  const QColor start = target ? qcolour(*target) : QColor(Qt::white);
  const QColor c = QColorDialog::getColor(start, button, tx("Triar un color", "Elegir un color"));
  if (c.isValid()) target = (Rgb(c.red()) << 16) | (Rgb(c.green()) << 8) | Rgb(c.blue());
}

void AreaLookDialog::show_colour(const std::optional<Rgb>& c, QPushButton* button, QCheckBox* check) {
  const QSignalBlocker block(check);
  check->setChecked(c.has_value());
  button->setStyleSheet(c ? QString("background-color: %1").arg(qcolour(*c).name()) : QString());
}

AreaLook AreaLookDialog::look() const {
  AreaLook l;
  if (own_label_->isChecked()) l.label = label_->text().toStdString();
  l.place = place_->currentIndex() == 1 ? LabelPlace::above : place_->currentIndex() == 2 ? LabelPlace::none : LabelPlace::below;
  l.background = background_;
  l.border = border_;
  l.picture = picture_->text().trimmed().toStdString();
  return l;
}

std::optional<std::vector<std::string>> tria_carpetes_pictogrames(QWidget* parent,
                                                                  const std::vector<std::string>& folders) {
  return edit_folder_list(parent,
                          {"CarpetesPictogrames", tx("Carpetes de pictogrames", "Carpetas de pictogramas"),
                           tx("Les imatges d'aquestes carpetes es busquen pel seu nom.",
                              "Las imágenes de estas carpetas se buscan por su nombre."),
                           tx("Carpeta de pictogrames", "Carpeta de pictogramas"), tx("&Afegir...", "&Añadir..."),
                           tx("&Treure", "&Quitar"), tx("D'acord", "Aceptar"), tx("Cancel·lar", "Cancelar")},
                          folders);
}

}  // namespace padix::dialogs
