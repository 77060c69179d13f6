// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/devicelibs/device_libraries.h"

#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/posix/program_library.h"

namespace padix::platform {

namespace {

std::string read_line(const std::string& path) {
  std::ifstream in(path);
  std::string s;
  std::getline(in, s);
  return s;
}

// A sysfs capability mask ("1 0 3 ..." words, most significant first) has bit n set.
bool has_bit(const std::string& mask, int n) {
  std::vector<unsigned long long> words;
  std::istringstream in(mask);
  std::string w;
  while (in >> w) words.push_back(std::strtoull(w.c_str(), nullptr, 16));
  const std::size_t bits = sizeof(unsigned long) * 8;  // the kernel prints longs
  const std::size_t index = static_cast<std::size_t>(n) / bits;
  if (index >= words.size()) return false;
  return (words[words.size() - 1 - index] >> (static_cast<std::size_t>(n) % bits)) & 1u;
}

}  // namespace

bool TabletLibraryLoader::available() {
  if (!tried_) {
    tried_ = true;
    const bool ok = open_program_library(name_, [this](void* h) {
      return bind_function(h, "TestTauleta", test_) && bind_function(h, "GetPortTauleta", port_) &&
             bind_function(h, "LlegeixTauleta", read_);
    }) != nullptr;
    if (!ok) test_ = nullptr;
  }
  return test_ != nullptr;
}

std::int16_t TabletLibraryLoader::test_tauleta(std::int16_t port, std::int32_t delay) {
  return available() ? test_(port, delay) : 0;
}

std::int16_t TabletLibraryLoader::get_port_tauleta() { return available() ? port_() : 0; }

std::int32_t TabletLibraryLoader::llegeix_tauleta(std::int32_t& x, std::int32_t& y) {
  x = y = 0;
  if (!available()) return 0;
  std::int32_t xy[2] = {0, 0};
  const std::int32_t r = read_(xy);
  x = xy[0];
  y = xy[1];
  return r;
}

bool GeniusLibraryLoader::available() {
  if (!tried_) {
    tried_ = true;
    const bool ok = open_program_library(name_, [this](void* h) {
      return bind_function(h, "IniciaTabla", inicia_) && bind_function(h, "LeeTabla", lee_) &&
             bind_function(h, "BuscaTabla", busca_) && bind_function(h, "FinalizaTabla", finaliza_);
    }) != nullptr;
    if (!ok) inicia_ = nullptr;
  }
  return inicia_ != nullptr;
}

std::int16_t GeniusLibraryLoader::inicia_tabla(std::int16_t port) {
  return available() ? inicia_(port) : std::int16_t{-1};
}

std::int16_t GeniusLibraryLoader::lee_tabla(std::int32_t& x, std::int32_t& y) {
  x = y = 0;
  return available() ? lee_(&x, &y) : std::int16_t{0};
}

std::int16_t GeniusLibraryLoader::busca_tabla() { return available() ? busca_() : 0; }

void GeniusLibraryLoader::finaliza_tabla() {
  if (available()) finaliza_();
}

SysfsInputAccess::SysfsInputAccess(std::string sys_input, std::string dev_input,
                                   std::function<bool(const std::string&)> readable)
    : sys_(std::move(sys_input)), dev_(std::move(dev_input)), readable_(std::move(readable)) {
  if (!readable_) readable_ = [](const std::string& node) { return ::access(node.c_str(), R_OK) == 0; };
}

std::string SysfsInputAccess::blocked_tablet(bool pen) {
  constexpr int kAbsX = 0x00, kAbsY = 0x01, kAbsMtX = 0x35, kAbsMtY = 0x36, kAbsMtTracking = 0x39,
                kBtnToolPen = 0x140, kBtnToolFinger = 0x145, kBtnTouch = 0x14a, kPropDirect = 0x01;
  std::string blocked;
  DIR* d = ::opendir(sys_.c_str());
  if (!d) return {};
  while (dirent* e = ::readdir(d)) {
    if (std::strncmp(e->d_name, "event", 5) != 0) continue;
    const std::string sys = sys_ + "/" + e->d_name + "/device/";
    const std::string abs = read_line(sys + "capabilities/abs");
    const std::string key = read_line(sys + "capabilities/key");
    // As the tablet library tells a tablet: X and Y, or multi-touch X and Y; a touch button, or
    // the finger numbers of a multi-touch-only device.
    const bool xy = (has_bit(abs, kAbsX) && has_bit(abs, kAbsY)) ||
                    (has_bit(abs, kAbsMtX) && has_bit(abs, kAbsMtY));
    if (!xy || !(has_bit(key, kBtnTouch) || has_bit(abs, kAbsMtTracking))) continue;
    if (has_bit(key, kBtnToolPen) != pen) continue;
    // Touchpads are not tablets (the tablet library never takes them either).
    if (!pen && has_bit(key, kBtnToolFinger) && !has_bit(read_line(sys + "properties"), kPropDirect))
      continue;
    const std::string node = dev_ + "/" + e->d_name;
    if (readable_(node)) continue;
    const std::string name = read_line(sys + "name");
    blocked = node + (name.empty() ? "" : " (" + name + ")");
    break;
  }
  ::closedir(d);
  return blocked;
}

}  // namespace padix::platform
