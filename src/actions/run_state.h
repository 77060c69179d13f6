#pragma once
// Program-wide run state that the action engine reads and writes.
#include <string>

#include "common/numbers.h"
#include "platform/keys_windows.h"

namespace padix {

struct RunState {
  i16 dispositiu_present = 0;  // -1 when a physical input device is open
  i16 punt_pendent_x = 0;      // the press point handed to activa_area
  i16 punt_pendent_y = 0;
  i16 darrera_area = 0;        // last area executed, cleared after a release
  platform::WindowId finestra_destinacio = platform::kNoWindow;
  std::string finestres_llancades;  // "HEX " entries, newest first
  std::string memoria;              // the memory register
  std::string cataleg_programes = "|";
  i16 veu_activa = 0;               // -1 when the speech engine was found
  std::string midi_actual;
};

}  // namespace padix
