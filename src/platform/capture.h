#pragma once
// Video capture shown inside a window, with still frames saved as BMP.
#include <string>

namespace padix::platform {

class Capture {
 public:
  virtual ~Capture() = default;
  // False when there is no camera.
  virtual bool start() = 0;
  virtual void stop() = 0;
  virtual bool save_frame_bmp(const std::string& path) = 0;
};

}  // namespace padix::platform
