// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "candidates.h"

#include <dirent.h>
#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>

#include "input_device.h"

namespace padix::evdev {

namespace {

std::string real_path(const std::string& path) {
  char real[PATH_MAX];
  return ::realpath(path.c_str(), real) ? std::string(real) : std::string();
}

bool drives_display(const std::string& node) {
  const int fd = ::open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  libevdev* dev = nullptr;
  bool screen = false;
  if (libevdev_new_from_fd(fd, &dev) == 0) {
    screen = libevdev_has_property(dev, INPUT_PROP_DIRECT);
    libevdev_free(dev);
  }
  ::close(fd);
  return screen;
}

// The by-id link that resolves to node, if any.
std::string by_id_of(const std::string& node) {
  const std::string target = real_path(node);
  const std::string dir = node.substr(0, node.rfind('/')) + "/by-id";
  std::string found;
  if (target.empty()) return found;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      if (e->d_name[0] == '.') continue;
      const std::string link = dir + "/" + e->d_name;
      // The event link, not the legacy mouse one, when both exist; the lowest name for a stable pick.
      if (real_path(link) == target && (found.empty() || link < found)) found = link;
    }
    ::closedir(d);
  }
  return found;
}

}  // namespace

std::vector<Candidate> list_candidates() {
  std::vector<Candidate> out;
  for (const std::string& node : find_devices(Kind::Touch, {}, true)) {
    Candidate c;
    c.node = node;
    c.name = identity_of(node).name;
    c.by_id = by_id_of(node);
    c.screen = drives_display(node);
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace padix::evdev
