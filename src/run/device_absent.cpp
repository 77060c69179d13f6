#include "run/device_absent.h"

#include "i18n/messages.h"
#include "run/config.h"

namespace padix::run {

namespace {

std::string pick(const char* ca, const char* es) { return language_is_spanish() ? es : ca; }

// Where the model's device was looked for.
std::string where(const std::string& model, i16 port, const std::string& path) {
  const bool com = port >= 3 && port <= 6;
  const std::string com_name = nom_port(port) + (path.empty() ? "" : " (" + path + ")");
  if (model == "ZETA") {
    if (com) return pick("el dispositiu d'entrada del port ", "el dispositivo de entrada del puerto ") + com_name;
    if (port == 1 || port == 2)
      return pick("el port paral·lel ", "el puerto paralelo ") + nom_port(port) +
             pick(", que aquest sistema no fa servir", ", que este sistema no usa");
    return pick("la primera tauleta tàctil de /dev/input", "la primera tableta táctil de /dev/input");
  }
  if (model == "NOVA") {
    if (com) return pick("el port sèrie ", "el puerto serie ") + com_name;
    return pick("tots els ports sèrie", "todos los puertos serie");
  }
  if (model == "GENIUS") {
    if (com) return pick("la tauleta gràfica número ", "la tableta gráfica número ") + std::to_string(port - 2) +
                    pick(" de /dev/input", " de /dev/input");
    return pick("cap port: la configuració automàtica el busca", "ningún puerto: la configuración automática lo busca");
  }
  if (model == "DANCEPAD" || model == "TRUSTMASTER") return pick("el primer joystick", "el primer joystick");
  if (model == "MARCAM")
    return path.empty() ? pick("la càmera de la secció WEBCAM", "la cámara de la sección WEBCAM")
                        : pick("la càmera «", "la cámara «") + path +
                              pick("» (clau Camera de la secció WEBCAM)", "» (clave Camera de la sección WEBCAM)");
  return {};
}

std::string what_to_check(const std::string& model) {
  if (model == "ZETA" || model == "GENIUS")
    return pick("Comproveu que la tauleta és connectada i encesa, i que Model i Port de PADIX.INI són els seus.",
                "Compruebe que la tableta está conectada y encendida, y que Model y Port de PADIX.INI son los suyos.");
  if (model == "NOVA")
    return pick("Comproveu el cable sèrie i que la tauleta és encesa; el dispositiu de cada port es canvia a la secció Ports de PADIX.INI.",
                "Compruebe el cable serie y que la tableta está encendida; el dispositivo de cada puerto se cambia en la sección Ports de PADIX.INI.");
  if (model == "DANCEPAD" || model == "TRUSTMASTER")
    return pick("Comproveu que l'estora és connectada per USB abans d'obrir el Padix.",
                "Compruebe que la alfombra está conectada por USB antes de abrir Padix.");
  if (model == "MARCAM")
    return pick("Comproveu que la càmera és connectada i que cap altre programa no la fa servir.",
                "Compruebe que la cámara está conectada y que ningún otro programa la usa.");
  return {};
}

}  // namespace

AvisAbsencia avis_dispositiu_absent(const std::string& model, i16 port, const std::string& port_path,
                                    const std::string& motiu) {
  AvisAbsencia a;
  const bool pad = model == "DANCEPAD" || model == "TRUSTMASTER";
  a.titol = pad ? pick("No es localitza l'estora de ball", "No se localiza la alfombra de baile")
          : model == "MARCAM" ? pick("No es localitza la càmera", "No se localiza la cámara")
                              : missatge(Msg::TabletNotFound);
  const std::string place = where(model, port, port_path);
  if (place.empty()) {
    a.text = a.titol + "\n\n" +
             (model.empty() ? pick("PADIX.INI no diu cap model de dispositiu (clau Model).",
                                   "PADIX.INI no indica ningún modelo de dispositivo (clave Model).")
                            : pick("El model «", "El modelo «") + model +
                                  pick("» de PADIX.INI no és cap dels coneguts: ", "» de PADIX.INI no es ninguno de los conocidos: ") +
                                  "ZETA, NOVA, GENIUS, DANCEPAD, TRUSTMASTER, MARCAM.") +
             pick(" Es fa servir la tauleta a la pantalla.", " Se usa la tableta en pantalla.");
    return a;
  }
  a.text = a.titol + "\n\n" + pick("Model ", "Modelo ") + model + pick("; s'ha buscat a ", "; se ha buscado en ") +
           place + ".\n" + (motiu.empty() ? what_to_check(model) : motiu) +
           pick(" Mentrestant es fa servir la tauleta a la pantalla.", " Mientras tanto se usa la tableta en pantalla.");
  return a;
}

}  // namespace padix::run
