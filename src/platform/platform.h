// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Every outside service the program uses, handed to the core as one bundle of references.
#include "common/path_resolver.h"
#include "platform/beep.h"
#include "platform/capture.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/joystick.h"
#include "platform/keys_windows.h"
#include "platform/pictures.h"
#include "platform/pointer.h"
#include "platform/processes.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/serial_port.h"
#include "platform/sound.h"
#include "platform/speech.h"

namespace padix::platform {

struct Platform {
  KeysAndWindows& keys;
  Pointer& pointer;
  Clipboard& clipboard;
  Pictures& pictures;
  Processes& processes;
  Sound& sound;
  Speech& speech;
  Joystick& joystick;
  SerialPort& serial;
  Capture& capture;
  ProfileFiles& profiles;
  Registry& registry;
  Dialogs& dialogs;
  Clock& clock;
  Beep& beep;
  // Where a template's Windows names are on this machine (the drives of PADIX.INI).
  PathResolver& paths;
};

}  // namespace padix::platform
