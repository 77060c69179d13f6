// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Stands in for a libzip.so.4 that is not the real one: it loads, and has none of its functions.
extern "C" int padix_not_libzip() { return 0; }
