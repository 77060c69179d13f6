// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/program_guard.h"

#include <QAction>
#include <QMessageBox>

#include "common/path_resolver.h"
#include "dialogs/trust_dialog.h"
#include "files/own_saves.h"
#include "files/recovery.h"
#include "files/template_paths.h"
#include "i18n/trust_texts.h"
#include "platform/file_io.h"

namespace padix::app {

GuardiaProgrames::GuardiaProgrames(Engine& e, QWidget* parent, const std::string& padix_folder,
                                   const std::string& install_folder)
    : e_(e),
      parent_(parent),
      store_(padix_folder + "/" + kTrustFile,
             {install_folder.empty() ? std::string() : install_folder + "/exemples"}),
      permis_(e, store_,
              [this](const std::string& plantilla, const std::vector<ProgramaPlantilla>& items) {
                return dialogs::pregunta_programes(parent_, plantilla, items);
              }) {
  e_.gate = &permis_;
  recovery_ = cami_normalitzat(padix_folder + "/" + kRecoveryCopy);
  en_desar_plantilla([this](const std::string& path, std::string_view bytes) {
    const std::string p = cami_normalitzat(path);
    // The copy kept when a signal ends the editor is as trusted as the template it holds.
    if (p == recovery_) {
      if (permis_.permesa()) store_.record_own_save(p, bytes);
      return;
    }
    // Whatever the editor saves (save-as included) is the open template, the user's own from
    // now on.
    permis_.desada(p, bytes);
  });
}

GuardiaProgrames::~GuardiaProgrames() {
  en_desar_plantilla({});
  if (e_.gate == &permis_) e_.gate = nullptr;
}

void GuardiaProgrames::carrega(FileContext& files, const std::string& path) {
  const std::string local =
      e_.p.paths.resolve(absolutitza(e_.tpl().folder, path));
  if (FitxerLlegeix(files, path) && e_.tpl().fileName != kUntitled)
    plantilla_carregada(local);
  else
    plantilla_nova();
}

bool GuardiaProgrames::recupera(FileContext& files) {
  // Read before the offer, which removes the copy once it is taken back.
  const auto bytes = platform::read_file(recovery_);
  if (!ofereix_recuperacio(files)) return false;
  permis_.plantilla_carregada(recovery_, bytes ? *bytes : std::string("\n<unreadable>"));
  return true;
}

void GuardiaProgrames::obre(FileContext& files) {
  obre_plantilla(files);
  const Template& t = e_.tpl();
  if (t.fileName != kUntitled) plantilla_carregada(e_.p.paths.resolve(t.fileName));
}

void GuardiaProgrames::tradueix(QWidget* window) {
  if (auto* a = window->findChild<QAction*>(kMenuName))
    a->setText(QString::fromStdString(texts_confianca().carpetes_menu));
}

void GuardiaProgrames::llegeix_configuracio(const std::string& ini) {
  permis_.confirma = run::confirma_programes(e_.p.profiles, ini);
}

void GuardiaProgrames::plantilla_carregada(const std::string& path) {
  // A file that cannot be read again gives bytes no store holds: the question comes.
  const auto bytes = platform::read_file(path);
  permis_.plantilla_carregada(cami_normalitzat(path), bytes ? *bytes : std::string("\n<unreadable>"));
}

void GuardiaProgrames::edita_carpetes() {
  auto folders = dialogs::edita_carpetes_confianca(parent_, store_.carpetes());
  if (!folders) return;
  if (!store_.desa_carpetes(std::move(*folders)))
    QMessageBox::warning(parent_, "Padix",
                         QString::fromStdString(texts_confianca().no_desat + store_.fitxer()));
}

}  // namespace padix::app
