// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Section "WEBCAM" of PADIX.INI from any bytes: reading the calibration and the camera settings
// never crashes, and a mapping that is accepted is finite and sends the stored corners to the
// corners of the frame.
// fuzz-deps: padix_tracker padix_files padix_platform_fake
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/profile_files.h"
#include "platform/fake/fake_services.h"
#include "tracker/ajustos_webcam.h"
#include "tracker/calibratge.h"

namespace {

// The fuzzer's bytes as the one profile file there is.
class BytesProfile : public padix::platform::ProfileFiles {
 public:
  explicit BytesProfile(std::string_view bytes) : text_(bytes) {}
  std::string read_string(const std::string&, const std::string& section, const std::string& key,
                          const std::string& def, std::size_t buffer_size) override {
    std::string v = text_.value(section, key).value_or(def);
    if (buffer_size > 0 && v.size() > buffer_size - 1) v.resize(buffer_size - 1);
    return v;
  }
  bool write_string(const std::string&, const std::string&, const std::string&,
                    const std::string&) override {
    return false;
  }
  std::vector<std::string> keys(const std::string&, const std::string& section) override {
    return text_.keys(section);
  }

 private:
  padix::platform::ProfileText text_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace padix;
  BytesProfile profile(std::string_view(reinterpret_cast<const char*>(data), size));
  platform::fake::FakeDialogs dialogs;
  tracker::Calibratge c(profile, dialogs, "PADIX.INI");
  if (c.calcula_calibratge()) {
    for (std::size_t u = 1; u <= 8; ++u)
      if (!std::isfinite(c.coeficients[u])) __builtin_trap();
    const double tx[4] = {0, 640, 640, 0}, ty[4] = {0, 0, 480, 480};
    for (std::size_t k = 0; k < 4; ++k) {
      const double x = c.transforma_x(c.punts.x[k], c.punts.y[k]);
      const double y = c.transforma_y(c.punts.x[k], c.punts.y[k]);
      if (!(std::abs(x - tx[k]) < 1e-3 && std::abs(y - ty[k]) < 1e-3)) __builtin_trap();
    }
  } else if (c.calibrat) {
    __builtin_trap();
  }
  // Any camera position maps to a number or to "undefined", never to a crash.
  for (int x : {0, 320, 640, -32768, 32767})
    for (int y : {0, 240, 480, -32768, 32767}) {
      (void)c.transforma_x(x, y);
      (void)c.transforma_y(x, y);
    }
  const tracker::AjustosCamera a = tracker::llegeix_ajustos(profile, "PADIX.INI");
  if (a.camera.empty()) __builtin_trap();
  for (int v : {a.color.r, a.color.g, a.color.b})
    if (v < 0 || v > 255) __builtin_trap();
  return 0;
}
