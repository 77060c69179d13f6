// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/desktop_limits.h"

#include <string>

#include "i18n/wayland_texts.h"

namespace padix::run {

void AvisLimitsEscriptori::en_iniciar(const platform::KeysAndWindows& keys, const platform::Pointer& pointer,
                                       platform::Notices& notices) {
  if (dit_) return;
  dit_ = true;
  // One notice, so the second limit does not replace the first on the status line.
  std::string text;
  if (!keys.follows_windows()) text = text_tecles_sense_finestres();
  if (!pointer.can_move()) text += (text.empty() ? "" : " ") + text_sense_punter();
  if (!text.empty()) notices.notify(text);
}

}  // namespace padix::run
