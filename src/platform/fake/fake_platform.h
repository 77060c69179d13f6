// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Every fake service in one object, with the Platform bundle pointing at them.
#include "platform/fake/fake_keys_windows.h"
#include "platform/fake/fake_services.h"
#include "platform/platform.h"

namespace padix::platform::fake {

struct FakePlatform {
  FakeKeysAndWindows keys;
  FakePointer pointer;
  FakeClipboard clipboard;
  FakePictures pictures;
  FakeProcesses processes;
  FakeSound sound;
  FakeSpeech speech;
  FakeJoystick joystick;
  FakeSerialPort serial;
  FakeCapture capture;
  FakeProfileFiles profiles;
  FakeRegistry registry;
  FakeDialogs dialogs;
  FakeClock clock;
  FakeBeep beep;
  PathResolver paths;

  Platform platform{keys,    pointer,  clipboard, pictures, processes,
                    sound,   speech,   joystick,  serial,   capture,
                    profiles, registry, dialogs,  clock,    beep,
                    paths};
};

}  // namespace padix::platform::fake
