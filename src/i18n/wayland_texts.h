// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Texts of the desktop backends' start, in the current language.
#include <string>

namespace padix {

// No X display to type into; `why` is the system's reason.
std::string text_sense_pantalla_x(const std::string& why);
// No Wayland display, or one that lets no program type; `why` is the system's reason.
std::string text_sense_wayland(const std::string& why);
// The Wayland desktop lets no program type: keys reach only the X11 programs (Xwayland).
std::string text_nomes_xwayland(const std::string& why);

// Keys go through the kernel's virtual keyboard: to the focused window, in the user's layout.
std::string text_tecles_sense_finestres();

// The user did not allow Padix to type through the desktop's remote-desktop portal.
std::string text_portal_refusat();
// No way to move the pointer on this desktop: MOUSE does nothing.
std::string text_sense_punter();

}  // namespace padix
