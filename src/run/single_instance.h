// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The single running copy per desktop session: an exclusive lock on a file in the user's
// runtime folder, named after the session.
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

// The desktop session a copy belongs to, fit for a file name: the Wayland display, else the X
// display ("localhost:10.0" → "localhost_10.0"), else "nodisplay". Two sessions of one account
// (a second seat, a remote desktop) each run their own copy.
std::string clau_sessio();

// Where the running copy listens for templates handed over by a second copy.
std::string socol_instancia();

}  // namespace padix::run
