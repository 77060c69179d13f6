#include "app/area_look_edit.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>

#include "actions/area_label.h"
#include "dialogs/area_look_dialog.h"
#include "i18n/sheet_texts.h"

namespace padix::app {

AreaLookEdit::AreaLookEdit(QWidget* window, Engine& e, FileContext& files, std::string ini)
    : QObject(window), window_(window), e_(e), files_(files), ini_(std::move(ini)) {}

QPushButton* AreaLookEdit::button(QWidget* parent) {
  button_ = new QPushButton(parent);
  button_->setObjectName("BotoAspecte");
  connect(button_, &QPushButton::clicked, this, [this] { edita(); });
  tradueix();
  return button_;
}

void AreaLookEdit::attach_options_menu(QMenu* options) {
  folders_ = new QAction(options);
  folders_->setObjectName("mn_pictogrames");
  connect(folders_, &QAction::triggered, this, [this] { tria_carpetes(); });
  options->addAction(folders_);
  tradueix();
}

void AreaLookEdit::tradueix() {
  if (button_) button_->setText(QString::fromStdString(text_full("As&pecte...", "As&pecto...")));
  if (folders_)
    folders_->setText(QString::fromStdString(text_full("Carpetes de &pictogrames...", "Carpetas de &pictogramas...")));
}

void AreaLookEdit::edita() {
  Template& t = e_.model.t;
  const int k = t.selectedArea;
  if (!t.valid_index(k)) {
    e_.p.beep.beep();
    return;
  }
  if (!index_read_) {
    // Read once, when first needed: the folders may hold many thousands of files.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    index_.llegeix(carpetes_pictogrames(e_.p.profiles, ini_));
    QGuiApplication::restoreOverrideCursor();
    index_read_ = true;
  }
  dialogs::AreaLookDialog d(window_, t.area(k).look, area_label(t.area(k).text), t.folder, &index_);
  if (d.exec() != QDialog::Accepted) return;
  const AreaLook look = d.look();
  if (look == t.area(k).look) return;
  copia_seguretat(files_, 1);
  t.area(k).look = look;
  t.modified = -1;
  e_.model.redibuixa();
}

void AreaLookEdit::tria_carpetes() {
  const auto chosen = dialogs::tria_carpetes_pictogrames(window_, carpetes_pictogrames(e_.p.profiles, ini_));
  if (!chosen) return;
  if (!desa_carpetes_pictogrames(e_.p.profiles, ini_, *chosen))
    e_.p.dialogs.message_box(text_full("No s'han pogut desar les carpetes a ", "No se han podido guardar las carpetas en ") + ini_,
                             "Padix", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  index_read_ = false;
}

}  // namespace padix::app
