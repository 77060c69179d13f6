// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Texts of the dialogs in the user's language: captions through the caption table, and a control's
// object name, tooltip and accessible name set together.
#include <QString>
#include <string>

#include "i18n/messages.h"

namespace padix::dialogs {

inline QString text_de(const char* catalan) { return QString::fromStdString(tradueix(catalan)); }

template <class W>
W* anomena(W* w, const char* object, const char* tip) {
  w->setObjectName(object);
  w->setToolTip(text_de(tip));
  w->setAccessibleName(text_de(tip));
  return w;
}

}  // namespace padix::dialogs
