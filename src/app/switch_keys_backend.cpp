#include "app/switch_keys_backend.h"

#include <cstdio>
#include <stdexcept>

#include "platform/x11/x11_switch_keys.h"

namespace padix::app {

std::unique_ptr<platform::SwitchKeys> switch_keys_backend(const access::Settings&) {
  try {
    return std::make_unique<platform::x11::X11SwitchKeys>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "padix: no switch keys: %s\n", e.what());
    return nullptr;
  }
}

}  // namespace padix::app
