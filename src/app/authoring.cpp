#include "app/authoring.h"

#include <QAbstractPrintDialog>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "app/sheet_print.h"
#include "files/overlay_sheet.h"
#include "i18n/messages.h"
#include "platform/qt/qt_picture.h"

namespace padix::app {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class BusyPointer : public SheetWindow {
 public:
  void set_busy(bool busy) override {
    if (busy) {
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
      ++depth_;
    } else if (depth_ > 0) {
      QGuiApplication::restoreOverrideCursor();
      --depth_;
    }
  }

 private:
  int depth_ = 0;
};

}  // namespace

Authoring::Authoring(QWidget* window, Engine& e, FileContext& files, const std::string& padix_folder)
    : QObject(window), window_(window), e_(e), files_(files), padix_(padix_folder) {
  print_dialog = [this](QPrinter& printer, const Template& t) {
    QPrintDialog dialog(&printer, window_);
    dialog.setWindowTitle(QString::fromStdString(tradueix("Imprimir làmina")));
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, std::max<int>(1, t.pageCount));
    return dialog.exec() == QDialog::Accepted;
  };
}

Authoring::~Authoring() = default;

void Authoring::attach_file_menu(QMenu* file_menu) {
  auto* sheet = file_menu->findChild<QAction*>("Desarlamima");
  auto* mini = file_menu->findChild<QAction*>("DesarPant");
  if (!sheet) sheet = window_->findChild<QAction*>("Desarlamima");
  if (!mini) mini = window_->findChild<QAction*>("DesarPant");
  sheet->setEnabled(true);
  mini->setEnabled(true);
  connect(sheet, &QAction::triggered, this, [this] { desa_lamina(false); });
  connect(mini, &QAction::triggered, this, [this] { desa_lamina(true); });
  auto* print = new QAction(u("Im&primir làmina"), window_);
  print->setObjectName("ImprimirLamina");
  print->setShortcut(QKeySequence::Print);
  connect(print, &QAction::triggered, this, [this] { imprimeix(); });
  // Right after the mini sheet.
  const QList<QAction*> actions = file_menu->actions();
  const int at = static_cast<int>(actions.indexOf(mini));
  file_menu->insertAction(at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr, print);
}

void Authoring::desa_lamina(bool mini) {
  BusyPointer pointer;
  padix::desa_lamina(files_, pointer, mini);
}

void Authoring::imprimeix() {
  const Template& t = e_.tpl();
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  printer.setDocName(QString::fromStdString(t.fileName));
  printer.setFromTo(1, std::max<int>(1, t.pageCount));
  if (!print_dialog(printer, t)) return;

  std::vector<i16> pages;
  switch (printer.printRange()) {
    case QPrinter::CurrentPage: pages = pagines_a_imprimir(t, false); break;
    case QPrinter::PageRange:
      for (int p = std::max(1, printer.fromPage()); p <= std::min<int>(printer.toPage(), t.pageCount); ++p)
        pages.push_back(static_cast<i16>(p));
      break;
    default: pages = pagines_a_imprimir(t, true); break;
  }
  if (pages.empty()) return;

  QImage cover;
  const std::string file = fitxer_caratula(t);
  if (!file.empty()) {
    const auto pic = e_.p.pictures.load(file);
    if (const auto* qp = dynamic_cast<const platform::QtPicture*>(pic.get())) cover = qp->image();
    if (cover.isNull())
      e_.p.dialogs.message_box(
          (language_is_spanish() ? "No se puede leer la carátula " : "No es pot llegir la caràtula ") +
              t.coverPicture +
              (language_is_spanish() ? ". Se imprimen solo los contornos de las áreas."
                                     : ". S'imprimeixen només els contorns de les àrees."),
          "Padix", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  }
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = pinta_lamines(printer, t, cover, pages);
  QGuiApplication::restoreOverrideCursor();
  if (!ok)
    e_.p.dialogs.message_box(language_is_spanish() ? "No se ha podido imprimir la lámina."
                                                   : "No s'ha pogut imprimir la làmina.",
                             "Padix", platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

}  // namespace padix::app
