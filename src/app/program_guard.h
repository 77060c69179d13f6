// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The main window's side of the program question: the trust store in the user's Padix folder,
// the question on screen, and the editor's saves taken as the user's own.
#include <QWidget>
#include <memory>
#include <string>

#include "actions/engine.h"
#include "files/template_file.h"
#include "files/trust_store.h"
#include "run/program_trust.h"

namespace padix::app {

// The store's file in the user's Padix folder.
inline constexpr const char* kTrustFile = "confianca.txt";

class GuardiaProgrames {
 public:
  // `install_folder`: the installation's data folder; its "exemples" are trusted.
  GuardiaProgrames(Engine& e, QWidget* parent, const std::string& padix_folder,
                   const std::string& install_folder);
  ~GuardiaProgrames();

  static constexpr const char* kMenuName = "mn_carpetes_confianca";

  // Reads a template as the window's load does (FitxerLlegeix) and takes note of what it is.
  void carrega(FileContext& files, const std::string& path);
  // The recovery copy offered at start-up (ofereix_recuperacio), trusted only when the template
  // it was made from was. True when it was taken back.
  bool recupera(FileContext& files);
  // The open command, the same way.
  void obre(FileContext& files);
  // The menu entry's caption in the current language.
  void tradueix(QWidget* window);

  // [Seguretat] ConfirmaProgrames.
  void llegeix_configuracio(const std::string& ini);
  // After a template was read from the local file `path` (its bytes are read again here).
  void plantilla_carregada(const std::string& path);
  void plantilla_nova() { permis_.plantilla_propia(); }
  // Before run mode; false when the user refused.
  bool permet_execucio() { return permis_.permet_execucio(); }
  // "Opcions → Carpetes de confiança".
  void edita_carpetes();

 private:
  Engine& e_;
  QWidget* parent_;
  TrustStore store_;
  run::PermisProgrames permis_;
  std::string recovery_;  // the recovery copy's file
};

}  // namespace padix::app
