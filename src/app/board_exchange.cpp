// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/board_exchange.h"

#include <QAction>
#include <QMenu>
#include <filesystem>

#include "common/file_names.h"
#include "common/path_resolver.h"
#include "common/text.h"
#include "files/obf/obf_export.h"
#include "files/obf/obf_import.h"
#include "i18n/sheet_texts.h"
#include "platform/file_io.h"

namespace padix::app {

namespace {

void say(FileContext& c, const std::string& text, platform::MessageIcon icon) {
  c.p.dialogs.message_box(text, "Padix", platform::MessageButtons::Ok, icon);
}

}  // namespace

BoardExchange::BoardExchange(QObject* parent, FileContext& files, std::function<void(const std::string&)> load)
    : QObject(parent), files_(files), load_(std::move(load)) {}

void BoardExchange::attach_file_menu(QMenu* menu) {
  import_ = new QAction(menu);
  import_->setObjectName("mn_importar_obf");
  export_ = new QAction(menu);
  export_->setObjectName("mn_exportar_obf");
  connect(import_, &QAction::triggered, this, [this] { importa(); });
  connect(export_, &QAction::triggered, this, [this] { exporta(); });
  QAction* before = nullptr;
  const QList<QAction*> actions = menu->actions();
  for (int i = 0; i < actions.size(); ++i)
    if (actions[i]->objectName() == "ImprimirLamina" && i + 1 < actions.size()) before = actions[i + 1];
  menu->insertAction(before, import_);
  menu->insertAction(before, export_);
  tradueix();
}

void BoardExchange::tradueix() {
  if (!import_) return;
  import_->setText(QString::fromStdString(text_full("Importar &tauler (OBF)...", "Importar ta&blero (OBF)...")));
  export_->setText(QString::fromStdString(text_full("&Exportar tauler (OBF)...", "&Exportar tablero (OBF)...")));
}

void BoardExchange::importa() {
  if (files_.model.t.modified) pregunta_desar(files_);
  platform::FileDialogRequest req;
  req.title = text_full("Importar un tauler", "Importar un tablero");
  req.filter = text_full("Taulers (*.obf *.obz)|*.obf;*.obz", "Tableros (*.obf *.obz)|*.obf;*.obz");
  req.initial_folder = files_.p.paths.resolve(files_.model.t.folder);
  const auto board = files_.p.dialogs.open_file(req);
  if (!board || board->empty()) return;
  platform::FileDialogRequest save;
  save.title = text_full("Desar la plantilla del tauler", "Guardar la plantilla del tablero");
  save.filter = text_full("Teclat pantalla Windows (*.pxw)|*.pxw", "Teclado pantalla Windows (*.pxw)|*.pxw");
  save.initial_folder = folder_part(*board);
  save.initial_name = std::filesystem::path(*board).replace_extension(".pxw").string();
  auto out = files_.p.dialogs.save_file(save);
  if (!out || out->empty()) return;
  if (std::filesystem::path(*out).extension().empty()) *out += ".pxw";
  int removed = 0;
  if (const auto problem = obf::importa_fitxer_obf(*out, *board, false, &removed)) {
    say(files_, text_full("No s'ha pogut importar el tauler: ", "No se ha podido importar el tablero: ") + *problem,
        platform::MessageIcon::Error);
    return;
  }
  load_(*out);
  if (removed > 0)
    say(files_,
        std::to_string(removed) +
            text_full(" botons del tauler havien d'engegar programes: aquestes ordres no s'han importat.",
                      " botones del tablero tenían que iniciar programas: estas órdenes no se han importado."),
        platform::MessageIcon::Warning);
}

void BoardExchange::exporta() {
  const Template& t = files_.model.t;
  platform::FileDialogRequest req;
  req.title = text_full("Exportar el tauler", "Exportar el tablero");
  req.filter = text_full("Conjunt de taulers (*.obz)|*.obz", "Conjunto de tableros (*.obz)|*.obz");
  req.initial_folder = files_.p.paths.resolve(t.folder);
  if (t.fileName != kUntitled)
    req.initial_name = std::filesystem::path(files_.p.paths.resolve(t.fileName)).replace_extension(".obz").string();
  auto out = files_.p.dialogs.save_file(req);
  if (!out || out->empty()) return;
  if (std::filesystem::path(*out).extension().empty()) *out += ".obz";
  const auto set = obf::exporta_obz(files_.p.paths, t);
  int err = set ? platform::replace_file_contents(*out, set->bytes) : -1;
  if (err != 0) {
    say(files_, text_full("No s'ha pogut exportar el tauler a ", "No se ha podido exportar el tablero a ") + *out +
                    (err > 0 ? ": " + std::error_code(err, std::generic_category()).message() : std::string()),
        platform::MessageIcon::Error);
    return;
  }
  if (!set->warnings.empty()) {
    std::string text = text_full("El tauler s'ha exportat sense aquestes imatges:",
                                 "El tablero se ha exportado sin estas imágenes:");
    for (const std::string& w : set->warnings) text += "\n" + w;
    say(files_, text, platform::MessageIcon::Warning);
  }
}

}  // namespace padix::app
