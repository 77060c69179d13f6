// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace padix::run {

std::string carpeta_execucio() {
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  if (xdg && *xdg == '/') return xdg;
  const std::string dir = "/tmp/padix-" + std::to_string(getuid());
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return {};
  // Another user could have made it first: only a private folder of ours will do.
  struct stat st {};
  if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
      (st.st_mode & 077) != 0)
    return {};
  return dir;
}

std::string clau_sessio() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* x = std::getenv("DISPLAY");
  std::string raw = wayland && *wayland ? std::string("wl-") + wayland : x && *x ? std::string("x") + x : "";
  if (raw.empty()) return "nodisplay";
  std::string out;
  for (char c : raw) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-';
    out += plain ? c : '_';
  }
  return out.substr(0, 80);
}

std::string socol_instancia() {
  const std::string dir = carpeta_execucio();
  return dir.empty() ? std::string() : dir + "/padix-" + clau_sessio() + ".sock";
}

BloqueigInstancia::Resultat BloqueigInstancia::adquireix() {
  const std::string dir = carpeta_execucio();
  if (dir.empty()) return Resultat::SenseBloqueig;
  path_ = dir + "/padix-" + clau_sessio() + ".lock";
  fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) return Resultat::SenseBloqueig;
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return Resultat::Primera;
  const bool busy = errno == EWOULDBLOCK;
  close(fd_);
  fd_ = -1;
  return busy ? Resultat::JaEnMarxa : Resultat::SenseBloqueig;
}

BloqueigInstancia::~BloqueigInstancia() {
  // The lock goes with the descriptor; the file stays for the next start.
  if (fd_ >= 0) close(fd_);
}

}  // namespace padix::run
