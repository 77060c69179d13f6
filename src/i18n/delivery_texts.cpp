// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "i18n/delivery_texts.h"

#include "i18n/failure_texts.h"
#include "i18n/messages.h"

#include <utility>

namespace padix {

std::string text_esperant(const std::string& program) {
  const std::string name = nom_visible(program, 60);
  return en_idioma("Esperant " + name + "…", "Esperando " + name + "…");
}

std::string text_sense_finestra(const std::string& program, int seconds) {
  const std::string name = nom_visible(program);
  const std::string s = std::to_string(seconds);
  return en_idioma("El programa " + name + " no ha obert cap finestra en " + s +
                  " s: les tecles que havia de rebre no s'han enviat.",
              "El programa " + name + " no ha abierto ninguna ventana en " + s +
                  " s: las teclas que debía recibir no se han enviado.");
}

std::string text_so_fallit(const std::string& file, SoundProblem why) {
  const std::string name = nom_visible(file);
  switch (why) {
    case SoundProblem::missing:
      return en_idioma("No s'ha trobat el so " + name, "No se ha encontrado el sonido " + name);
    case SoundProblem::unreadable:
      return en_idioma("No es pot llegir el so " + name, "No se puede leer el sonido " + name);
    case SoundProblem::no_output:
      break;
  }
  return en_idioma("No s'ha pogut fer sonar " + name + " (cap sortida de so o fitxer no vàlid)",
              "No se ha podido reproducir " + name + " (sin salida de sonido o archivo no válido)");
}

std::string text_veu_fallida() {
  return en_idioma("La veu no ha pogut llegir el text (cap sortida de so?)",
              "La voz no ha podido leer el texto (¿sin salida de sonido?)");
}

std::string text_com_sortir(const std::string& keys) {
  return en_idioma("Per sortir, manteniu premut «Finalitzar Aplicació» o les tecles " + keys +
                  " durant un moment.",
              "Para salir, mantened pulsado «Finalizar Aplicación» o las teclas " + keys +
                  " durante un momento.");
}

std::string text_registre_menu() {
  return en_idioma("Registre de la sessió", "Registro de la sesión");
}

std::string text_registre_buit(const std::string& path) {
  return en_idioma("Encara no hi ha cap missatge en el registre de la sessió (" + path + ").",
              "Todavía no hay ningún mensaje en el registro de la sesión (" + path + ").");
}

}  // namespace padix
