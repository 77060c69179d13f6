// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "i18n/device_texts.h"

#include "i18n/messages.h"

namespace padix {

std::string text_tauleta_desconnectada(const std::string& port) {
  return language_is_spanish()
             ? "Tableta desconectada de " + port + ": se busca de nuevo cada segundo"
             : "Tauleta desconnectada del " + port + ": es torna a cercar cada segon";
}

std::string text_identificacio_erronia(const std::string& port, const std::string& reply,
                                       const std::string& expected) {
  const std::string said = reply.empty() ? std::string("-") : reply;
  return language_is_spanish()
             ? "La tableta del " + port + " ha respondido \"" + said + "\" y se esperaba \"" +
                   expected +
                   "\". Si es su tableta, escriba su respuesta en la clave Identificacio de la "
                   "sección [NOVA] del PADIX.INI."
             : "La tauleta del " + port + " ha respost \"" + said + "\" i s'esperava \"" +
                   expected +
                   "\". Si és la vostra tauleta, escriviu-ne la resposta a la clau "
                   "Identificacio de la secció [NOVA] del PADIX.INI.";
}

std::string text_permis_serie(const std::string& path) {
  return language_is_spanish()
             ? "No se puede abrir " + path +
                   ": el usuario no pertenece al grupo \"dialout\". Añádalo (sudo adduser "
                   "$USER dialout) y vuelva a iniciar la sesión."
             : "No es pot obrir " + path +
                   ": l'usuari no és del grup \"dialout\". Afegiu-l'hi (sudo adduser $USER "
                   "dialout) i torneu a iniciar la sessió.";
}

std::string text_nova_no_trobada(const std::string& ports) {
  return language_is_spanish()
             ? "No responde ninguna tableta en los puertos serie " + ports + "."
             : "No respon cap tauleta als ports sèrie " + ports + ".";
}

std::string text_genius_trobada(const std::string& port, bool started) {
  if (language_is_spanish())
    return "Se ha encontrado la tableta gráfica; su puerto, " + port + ", queda guardado." +
           (started ? " Ya se puede usar." : " Se usará al volver a abrir Padix.");
  return "S'ha trobat la tauleta gràfica; el seu port, " + port + ", queda desat." +
         (started ? " Ja es pot fer servir." : " Es farà servir en tornar a obrir el Padix.");
}

std::string text_genius_no_trobada() {
  return language_is_spanish()
             ? "No se ha encontrado ninguna tableta gráfica. Compruebe que está conectada."
             : "No s'ha trobat cap tauleta gràfica. Comproveu que és connectada.";
}

std::string text_marcador_no_trobat() {
  return language_is_spanish() ? "No se ve el marcador sobre la hoja"
                               : "No es veu el marcador sobre el full";
}

std::string text_color_palid() {
  return language_is_spanish()
             ? "Este color es demasiado pálido para seguirlo (parece el papel): haga clic sobre "
               "el marcador, de un color vivo. No se ha guardado."
             : "Aquest color és massa pàl·lid per seguir-lo (sembla el paper): feu clic sobre el "
               "marcador, d'un color viu. No s'ha desat.";
}

std::string text_barra_calibracio(int index) {
  const bool es = language_is_spanish();
  switch (index) {
    case 0: return es ? "Progreso de la prueba" : "Progrés de la prova";
    case 1: return es ? "Proximidad del lápiz a la esquina superior izquierda"
                      : "Proximitat del llapis a la cantonada superior esquerra";
    default: return es ? "Lecturas en la esquina" : "Lectures a la cantonada";
  }
}

std::string text_caption_dispositiu() { return language_is_spanish() ? "Dispositivo:" : "Dispositiu:"; }

std::string text_dispositiu_automatic() {
  return language_is_spanish() ? "Automático (la primera tableta que no es la pantalla)"
                               : "Automàtic (la primera tauleta que no és la pantalla)";
}

std::string text_pantalla_tactil() {
  return language_is_spanish() ? "pantalla táctil" : "pantalla tàctil";
}

std::string text_no_connectat() { return language_is_spanish() ? "no conectado" : "no connectat"; }

std::string text_joystick_primer() {
  return language_is_spanish() ? "El primero que responda" : "El primer que respongui";
}

}  // namespace padix
