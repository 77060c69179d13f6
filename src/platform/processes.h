#pragma once
// Starting programs and opening documents with the desktop's default application.
#include <string>
#include <vector>

namespace padix::platform {

enum class ShowState { Normal, Minimized, Maximized, Hidden };

class Processes {
 public:
  virtual ~Processes() = default;
  // Starts program with its arguments, never through a shell. False when it cannot start.
  virtual bool start(const std::string& program, const std::vector<std::string>& args,
                     ShowState show) = 0;
  // Opens a file or address with the desktop's default application.
  virtual bool open_document(const std::string& path) = 0;
};

}  // namespace padix::platform
