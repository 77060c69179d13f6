// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// libtauleta.so and libgenius.so loaded by name at run time, like the speech library. A
// library that cannot be loaded, or lacks one of its calls, answers as a missing tablet.
#include <functional>
#include <string>

#include "platform/tablet_libraries.h"

namespace padix::platform {

class TabletLibraryLoader final : public TabletLibrary {
 public:
  explicit TabletLibraryLoader(std::string name = "libtauleta.so") : name_(std::move(name)) {}
  std::int16_t test_tauleta(std::int16_t port, std::int32_t delay) override;
  std::int16_t get_port_tauleta() override;
  std::int32_t llegeix_tauleta(std::int32_t& x, std::int32_t& y) override;
  bool available();

 private:
  std::string name_;
  bool tried_ = false;
  std::int16_t (*test_)(std::int16_t, std::int32_t) = nullptr;
  std::int16_t (*port_)() = nullptr;
  std::int32_t (*read_)(std::int32_t*) = nullptr;
};

class GeniusLibraryLoader final : public GeniusLibrary {
 public:
  explicit GeniusLibraryLoader(std::string name = "libgenius.so") : name_(std::move(name)) {}
  std::int16_t inicia_tabla(std::int16_t port) override;
  std::int16_t lee_tabla(std::int32_t& x, std::int32_t& y) override;
  std::int16_t busca_tabla() override;
  void finaliza_tabla() override;
  bool available();

 private:
  std::string name_;
  bool tried_ = false;
  std::int16_t (*inicia_)(std::int16_t) = nullptr;
  std::int16_t (*lee_)(std::int32_t*, std::int32_t*) = nullptr;
  std::int16_t (*busca_)() = nullptr;
  std::int16_t (*finaliza_)() = nullptr;
};

// Input devices that look like tablets (from sysfs, which anyone may read) but whose event
// node this user cannot open.
class SysfsInputAccess final : public InputAccess {
 public:
  // The folders and the access check are parameters for the tests only.
  explicit SysfsInputAccess(std::string sys_input = "/sys/class/input",
                            std::string dev_input = "/dev/input",
                            std::function<bool(const std::string&)> readable = nullptr);
  std::string blocked_tablet(bool pen) override;

 private:
  std::string sys_, dev_;
  std::function<bool(const std::string&)> readable_;
};

}  // namespace padix::platform
