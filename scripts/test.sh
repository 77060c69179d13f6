#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Padix authors
# Fresh Debian 12 machine to a passing test suite: install, build, run every test through
# CTest. Tests that need a display start their own Xvfb and window manager.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/.."
"$here/install-deps.sh"
"$here/build.sh"

# Fuzz targets are built with clang's libFuzzer in a tree of their own and run for a while.
if [[ -d "$root/tests/fuzz" ]] && ls "$root"/tests/fuzz/*.cpp >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPADIX_FUZZ=ON -DPADIX_GUI=OFF >/dev/null
  cmake --build "$root/build-fuzz" --parallel "$(nproc)"
fi

export LANG=C.UTF-8
status=0
ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)" --timeout 600 || status=$?
if [[ -d "$root/build-fuzz" ]]; then
  ctest --test-dir "$root/build-fuzz" -L fuzz --output-on-failure --parallel "$(nproc)" --timeout 900 || status=$?
fi
exit $status
