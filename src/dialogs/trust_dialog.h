// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The question before a template starts programs, and the trusted folders list
// ("Opcions → Carpetes de confiança").
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "actions/template_programs.h"

namespace padix::dialogs {

// Lists what the template (or clipboard text, when `plantilla` is empty) can start; true for
// "Permet". "No permetis" is the default button, and Escape or closing the window refuse too.
bool pregunta_programes(QWidget* parent, const std::string& plantilla,
                        const std::vector<ProgramaPlantilla>& items);

// Edits the trusted folders; nullopt when cancelled.
std::optional<std::vector<std::string>> edita_carpetes_confianca(QWidget* parent,
                                                                 std::vector<std::string> folders);

}  // namespace padix::dialogs
