#include "tracker/dispositiu_marcam.h"

namespace padix::tracker {

bool DispositiuMarcam::inicia(i16, std::int32_t) {
  if (mostrejador) mostrejador(false);
  if (library_.inicialitza(0) == 0) return false;
  if (!calibratge_.calcula_calibratge() && sense_calibratge) sense_calibratge();
  if (mostrejador) mostrejador(true);
  return true;
}

}  // namespace padix::tracker
