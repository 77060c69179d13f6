// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The two tablet libraries loaded by name at run time: the touch-tablet driver
// (libtauleta.so) and the graphics-tablet library (libgenius.so). A library that cannot be
// loaded answers as a tablet that is not there.
#include <cstdint>
#include <string>

namespace padix::platform {

class TabletLibrary {
 public:
  virtual ~TabletLibrary() = default;
  virtual std::int16_t test_tauleta(std::int16_t port, std::int32_t delay) = 0;
  virtual std::int16_t get_port_tauleta() = 0;
  virtual std::int32_t llegeix_tauleta(std::int32_t& x, std::int32_t& y) = 0;
};

class GeniusLibrary {
 public:
  virtual ~GeniusLibrary() = default;
  virtual std::int16_t inicia_tabla(std::int16_t port) = 0;
  virtual std::int16_t lee_tabla(std::int32_t& x, std::int32_t& y) = 0;
  virtual std::int16_t busca_tabla() = 0;
  virtual void finaliza_tabla() = 0;
};

// Why no tablet can be read although one is plugged in: a text naming the input device the
// user may not open and how to get the right, or empty when nothing is in the way.
class InputAccess {
 public:
  virtual ~InputAccess() = default;
  virtual std::string blocked_tablet(bool pen) = 0;
};

}  // namespace padix::platform
