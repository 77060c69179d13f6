// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/x11_focus.h"

#include <QGuiApplication>

#include "platform/x11/x11_focus.h"

namespace padix::app {

void refuse_focus(WId window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->display()) return;
  platform::x11::refuse_focus(x11->display(), static_cast<unsigned long>(window));
}

}  // namespace padix::app
