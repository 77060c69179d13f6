// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The action engine with the real speech library, SDL sound player and registry store, and the
// fake platform for everything else (windows, keys, clipboard, dialogs, clock, ...).
#include <cstdint>
#include <filesystem>
#include <string>

#include "actions/engine.h"
#include "platform/fake/fake_platform.h"
#include "files/registry_store.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/speechlib/speech_library.h"
#include "run/devices.h"
#include "run/poller.h"
#include "run/run_mode.h"
#include "support/audio_files.h"
#include "unit/actions/engine_fixture.h"
#include "unit/run/run_fixture.h"

namespace padix::system_test {

// The installation's machine-wide registry file, as the program ships it.
std::string installed_machine_registry();

// A temporary folder holding the user's Padix folder and an installation folder, laid out as
// the program's start-up hands them to the registry store.
class Folders {
 public:
  Folders();
  ~Folders();
  Folders(const Folders&) = delete;
  Folders& operator=(const Folders&) = delete;

  std::filesystem::path root() const { return root_; }
  std::string user_registry() const;     // .../padix/registry/HKEY_CURRENT_USER.reg
  std::string machine_registry() const;  // .../install/registry/HKEY_LOCAL_MACHINE.reg
  // Writes the installation's machine-wide registry file.
  void set_machine_registry(const std::string& text) const;
  std::string write(const std::string& name, const std::string& bytes) const;
  std::string path(const std::string& name) const { return (root_ / name).string(); }

 private:
  std::filesystem::path root_;
};

// The program's services for one test: real speech, sound and registry; fakes for the rest;
// and the run logic over a recording window, for entering run mode.
struct RealServices {
  explicit RealServices(const Folders& folders);

  platform::fake::FakePlatform fp;
  platform::RegStore registry;
  platform::SpeechLibrary speech;
  platform::SdlSound sound;
  platform::Platform platform{fp.keys,     fp.pointer, fp.clipboard, fp.pictures, fp.processes,
                              sound,       speech,     fp.joystick,  fp.serial,   fp.capture,
                              fp.profiles, registry,   fp.dialogs,   fp.clock,    fp.beep, fp.paths};
  TemplateModel model{fp.beep};
  Engine e{platform, model};
  testing_support::RecordingApp app;
  run::Dispositius devices;
  run::testing::RecordingWindow window;
  run::Poller poller{e, devices, window};
  run::RunMode run_mode{e, poller, window};
  platform::WindowId target = 0;

  std::string typed() const { return fp.keys.typed_text(target); }
};

// The speech library's own call that waits until everything queued has been spoken: 0 when
// done within `ms`, 1 when still speaking.
std::int32_t wait_for_speech(platform::SpeechLibrary& speech, std::int32_t ms);

using test_audio::loud_samples;
using test_audio::read_file;
using test_audio::ScopedEnv;
using test_audio::write_wave;

}  // namespace padix::system_test
