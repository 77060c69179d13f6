// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The tracker library ("libmarcam.so") loaded by name when it is first called. When it cannot
// be loaded, or lacks one of its three functions, every call fails: TNCInicialitza gives 0 and
// no position is ever read, so the tracker is a missing device.
#include <cstdint>
#include <string>

#include "platform/tracker_library.h"

namespace padix::platform {

class MarcamLibrary final : public TrackerLibrary {
 public:
  // A bare name is looked for beside the program (its own folder and ../lib), then where the
  // system looks for libraries; a name with a "/" is loaded from there only.
  explicit MarcamLibrary(std::string name = "libmarcam.so");
  MarcamLibrary(const MarcamLibrary&) = delete;
  MarcamLibrary& operator=(const MarcamLibrary&) = delete;

  std::int16_t inicialitza(std::int32_t argument) override;
  void finalitza() override;
  std::int16_t obtenir_posicio(std::int16_t& vertical, std::int16_t& horizontal) override;

  bool available();
  const std::string& loaded_from() const { return loaded_from_; }

 private:
  using Init = std::int16_t (*)(std::int32_t);
  using Fini = std::int16_t (*)();
  using Pos = std::int16_t (*)(std::int16_t*, std::int16_t*);
  void load();

  std::string name_;
  bool tried_ = false;
  std::string loaded_from_;
  Init init_ = nullptr;
  Fini fini_ = nullptr;
  Pos pos_ = nullptr;
};

}  // namespace padix::platform
