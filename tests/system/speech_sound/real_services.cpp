// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "real_services.h"

#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "actions/target_window.h"

namespace padix::system_test {
namespace {

namespace fs = std::filesystem;

// SDL's disk driver instead of a sound card. The speech library keeps one device for the whole
// process; at 2 ms per buffer it writes to /dev/null about ten times faster than real time.
// The sound tests set their own file and pace before their device opens.
class SoundCardlessEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    unsetenv("PADIX_SPEECH_CAPTURE");
  }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new SoundCardlessEnvironment);

int folder_counter = 0;

}  // namespace

std::string installed_machine_registry() {
  return read_file(std::string(PADIX_SOURCE_DIR) + "/data/registry/HKEY_LOCAL_MACHINE.reg");
}

Folders::Folders() {
  root_ = fs::temp_directory_path() /
          ("padix-system-" + std::to_string(::getpid()) + "-" + std::to_string(folder_counter++));
  fs::remove_all(root_);
  fs::create_directories(root_ / "padix" / "registry");
  fs::create_directories(root_ / "install" / "registry");
}

Folders::~Folders() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

std::string Folders::user_registry() const {
  return (root_ / "padix" / "registry" / "HKEY_CURRENT_USER.reg").string();
}

std::string Folders::machine_registry() const {
  return (root_ / "install" / "registry" / "HKEY_LOCAL_MACHINE.reg").string();
}

void Folders::set_machine_registry(const std::string& text) const {
  std::ofstream(machine_registry(), std::ios::binary | std::ios::trunc) << text;
}

std::string Folders::write(const std::string& name, const std::string& bytes) const {
  const std::string p = path(name);
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  return p;
}

RealServices::RealServices(const Folders& folders)
    : registry(folders.user_registry(), folders.machine_registry()) {
  e.app = &app;
  // A device was found, so run mode keeps the main window as it is.
  e.state.dispositiu_present = true;
  target = fp.keys.add_window("Editor");
  registra_finestra_llancada(e, target);
}

std::int32_t wait_for_speech(platform::SpeechLibrary& speech, std::int32_t ms) {
  if (!speech.available()) return 0;
  void* handle = dlopen(speech.loaded_from().c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return -1;
  auto wait = reinterpret_cast<std::int32_t (*)(std::int32_t)>(dlsym(handle, "upcTVWait"));
  const std::int32_t done = wait ? wait(ms) : -1;
  dlclose(handle);  // only drops the reference this call took
  return done;
}

}  // namespace padix::system_test
