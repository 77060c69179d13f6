#include "i18n/delivery_texts.h"

#include "i18n/failure_texts.h"
#include "i18n/messages.h"

#include <utility>

namespace padix {

namespace {

std::string pick(std::string ca, std::string es) {
  return language_is_spanish() ? std::move(es) : std::move(ca);
}

}  // namespace

std::string text_esperant(const std::string& program) {
  const std::string name = nom_visible(program, 60);
  return pick("Esperant " + name + "…", "Esperando " + name + "…");
}

std::string text_sense_finestra(const std::string& program, int seconds) {
  const std::string name = nom_visible(program);
  const std::string s = std::to_string(seconds);
  return pick("El programa " + name + " no ha obert cap finestra en " + s +
                  " s: les tecles que havia de rebre no s'han enviat.",
              "El programa " + name + " no ha abierto ninguna ventana en " + s +
                  " s: las teclas que debía recibir no se han enviado.");
}

std::string text_so_fallit(const std::string& file, SoundProblem why) {
  const std::string name = nom_visible(file);
  switch (why) {
    case SoundProblem::missing:
      return pick("No s'ha trobat el so " + name, "No se ha encontrado el sonido " + name);
    case SoundProblem::unreadable:
      return pick("No es pot llegir el so " + name, "No se puede leer el sonido " + name);
    case SoundProblem::no_output:
      break;
  }
  return pick("No s'ha pogut fer sonar " + name + " (cap sortida de so o fitxer no vàlid)",
              "No se ha podido reproducir " + name + " (sin salida de sonido o archivo no válido)");
}

std::string text_veu_fallida() {
  return pick("La veu no ha pogut llegir el text (cap sortida de so?)",
              "La voz no ha podido leer el texto (¿sin salida de sonido?)");
}

std::string text_com_sortir(const std::string& keys) {
  return pick("Per sortir, manteniu premut «Finalitzar Aplicació» o les tecles " + keys +
                  " durant un moment.",
              "Para salir, mantened pulsado «Finalizar Aplicación» o las teclas " + keys +
                  " durante un momento.");
}

std::string text_registre_menu() {
  return pick("Registre de la sessió", "Registro de la sesión");
}

std::string text_registre_buit(const std::string& path) {
  return pick("Encara no hi ha cap missatge en el registre de la sessió (" + path + ").",
              "Todavía no hay ningún mensaje en el registro de la sesión (" + path + ").");
}

}  // namespace padix
