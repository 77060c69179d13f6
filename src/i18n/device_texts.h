// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Texts about the input devices' state and faults that have no number in the message table,
// in the current language.
#include <string>

namespace padix {

// The serial tablet's port went away; it is looked for again every second.
std::string text_tauleta_desconnectada(const std::string& port);
// The tablet on port answered "@I" with reply instead of a text containing expected.
std::string text_identificacio_erronia(const std::string& port, const std::string& reply,
                                       const std::string& expected);
// The serial device cannot be opened for lack of rights (not in the group dialout).
std::string text_permis_serie(const std::string& path);
// Model NOVA with Port AUTODETECT: the serial ports that were tried, none answering.
std::string text_nova_no_trobada(const std::string& ports);

// "Configuració automàtica" of the graphics tablet: found as port, started now or not.
std::string text_genius_trobada(const std::string& port, bool started);
std::string text_genius_no_trobada();

// The tracker has not seen the marker for a few seconds.
std::string text_marcador_no_trobat();

// The colour picked for the marker is too pale (paper, a wall): it is not saved.
std::string text_color_palid();

// The captions of the tablet configuration dialog's three bars (index 0..2).
std::string text_barra_calibracio(int index);

// The tablet configuration dialog's choice of input device and of joystick.
std::string text_caption_dispositiu();    // "Dispositiu:"
std::string text_dispositiu_automatic();  // the first touch tablet that is not the screen
std::string text_pantalla_tactil();       // marks a touch screen in the list
std::string text_no_connectat();          // marks a saved device that is not plugged in now
std::string text_joystick_primer();       // the first joystick that answers

}  // namespace padix
