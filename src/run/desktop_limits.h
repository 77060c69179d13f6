// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// What the desktop cannot do for a run (keys that cannot follow windows, a pointer that cannot
// be moved), told to the user once per session, when the first run starts.
#include "platform/keys_windows.h"
#include "platform/notices.h"
#include "platform/pointer.h"

namespace padix::run {

class AvisLimitsEscriptori {
 public:
  // Tells each limit of `keys` and `pointer` once, in the current language; later calls say
  // nothing. Call as a run starts, so the run window shows it.
  void en_iniciar(const platform::KeysAndWindows& keys, const platform::Pointer& pointer,
                  platform::Notices& notices);

 private:
  bool dit_ = false;
};

}  // namespace padix::run
