#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Padix authors
# Fresh Debian 12 machine to a running Padix: install, build, start. Arguments go to padix.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/install-deps.sh"
# Only what the program needs: tests and benchmarks are built by test.sh.
"$here/build.sh" padix_installed
exec "$here/../build/bin/padix" "$@"
