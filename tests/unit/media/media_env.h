// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The media tests play through SDL's disk audio driver (no sound card needed); the file and
// wave helpers they use are the shared ones.
#include "support/audio_files.h"
