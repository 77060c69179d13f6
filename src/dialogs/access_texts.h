// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The access-method dialog's texts, in Catalan and Spanish.
#include <QString>

namespace padix::dialogs {

// The text for a Catalan key in the user's language.
QString text_acces(const char* catalan);

}  // namespace padix::dialogs
