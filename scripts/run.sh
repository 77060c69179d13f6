#!/usr/bin/env bash
# Fresh Debian 12 machine to a running Padix: install, build, start. Arguments go to padix.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/install-deps.sh"
"$here/build.sh"
exec "$here/../build/bin/padix" "$@"
