#pragma once
// Switch interfaces that present themselves as keyboards: which kernel key code a switch key
// is, and their event streams turned into switch presses and releases.
#include <map>
#include <optional>
#include <vector>

#include "devices/evdev/event_decoder.h"
#include "platform/keys_windows.h"
#include "platform/switch_keys.h"

namespace padix::devices {

// The kernel's code (KEY_F9...) of a key of the key list or of a letter or digit; nullopt
// for characters no single key gives.
std::optional<int> evdev_key_code(const platform::KeyStroke& key);

class SwitchDecoder {
 public:
  // Kernel key code -> switch number.
  explicit SwitchDecoder(std::map<int, int> switches) : switches_(std::move(switches)) {}
  // Key events of the switches' codes become switch events; autorepeat (value 2) and every
  // other event are dropped. `time_ms` is the event's own time.
  std::optional<platform::SwitchEvent> feed(const InputEvent& e, std::int64_t time_ms) const;
  const std::map<int, int>& switches() const { return switches_; }

 private:
  std::map<int, int> switches_;
};

}  // namespace padix::devices
