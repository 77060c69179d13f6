#!/usr/bin/env bash
# Puts a short licence header on every source file of ours that has none:
#   // SPDX-License-Identifier: GPL-3.0-or-later
#   // Copyright 2026 The Padix authors
# (with "#" for CMake and shell files, after a "#!" line). Files that already name a licence are
# left as they are, so running it again changes nothing.
# usage: scripts/add-licence-headers.sh [folder...]   (default: src libs tools tests bench)
set -euo pipefail
cd "$(dirname "$0")/.."
spdx='SPDX-License-Identifier: GPL-3.0-or-later'
copyright='Copyright 2026 The Padix authors'
folders=("$@")
[[ ${#folders[@]} -gt 0 ]] || folders=(src libs tools tests bench scripts cmake)
changed=0
while IFS= read -r -d '' f; do
  head -5 "$f" | grep -q 'SPDX-License-Identifier' && continue
  case $f in
    *.sh|*.cmake|*CMakeLists.txt|*.py) mark='#' ;;
    *) mark='//' ;;
  esac
  tmp=$(mktemp)
  if [[ $mark == '#' ]] && head -1 "$f" | grep -q '^#!'; then
    { head -1 "$f"; printf '%s %s\n%s %s\n' "$mark" "$spdx" "$mark" "$copyright"; tail -n +2 "$f"; } > "$tmp"
  else
    { printf '%s %s\n%s %s\n' "$mark" "$spdx" "$mark" "$copyright"; cat "$f"; } > "$tmp"
  fi
  # Keeps the file's mode (scripts stay executable).
  cat "$tmp" > "$f"
  rm -f "$tmp"
  changed=$((changed + 1))
done < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.sh' \
           -o -name '*.cmake' -o -name 'CMakeLists.txt' -o -name '*.py' \) -print0)
echo "licence header added to $changed files"
