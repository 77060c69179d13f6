#pragma once
// The single running copy: an exclusive lock on a file in the user's runtime folder.
#include <string>

namespace padix::run {

class BloqueigInstancia {
 public:
  BloqueigInstancia() = default;
  ~BloqueigInstancia();
  BloqueigInstancia(const BloqueigInstancia&) = delete;
  BloqueigInstancia& operator=(const BloqueigInstancia&) = delete;

  enum class Resultat { Primera, JaEnMarxa, SenseBloqueig };
  // Takes the lock. SenseBloqueig when no lock file can be made: the program then runs
  // rather than refusing to start.
  Resultat adquireix();
  const std::string& fitxer() const { return path_; }

 private:
  int fd_ = -1;
  std::string path_;
};

// $XDG_RUNTIME_DIR, or /tmp/padix-<uid> (made private) when it is not set.
std::string carpeta_execucio();

}  // namespace padix::run
