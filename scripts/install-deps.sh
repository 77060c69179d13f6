#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Padix authors
# Installs the Debian 12 packages that building, running and testing Padix need (only those
# not present yet). Runs as root, or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-multimedia-dev qt6-translations-l10n
  libx11-dev libxtst-dev libxkbcommon-dev libsdl2-dev libevdev-dev libespeak-ng-dev espeak-ng-data libwmf-dev
  libopencv-core-dev libopencv-imgproc-dev libopencv-imgcodecs-dev libopencv-videoio-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libfuse3-dev fuse3
  xvfb openbox xterm xdotool xclip x11-utils xauth
  fonts-dejavu-core locales
  poppler-utils libsdl2-mixer-dev nettle-dev
  # Wayland desktops: the backend's protocols, and the compositor, terminal and tools its tests use.
  libwayland-dev libwayland-bin wayland-protocols librust-wayland-protocols-dev qt6-wayland
  sway foot grim xwayland wtype libdbus-1-dev dbus-daemon weston
  # Board sets (zip) and their JSON; SVG pictures on the composed sheet.
  libzip-dev nlohmann-json3-dev qt6-svg-dev libqt6svg6
  # Opening the manual and PADIX.INI; checking and packaging the installation; screenshots.
  xdg-utils desktop-file-utils appstream shared-mime-info dpkg-dev fakeroot lintian man-db imagemagick
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

as_root() { if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi; }

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests type Catalan and Spanish text into a UTF-8 terminal, and read numbers in the
# Catalan locale.
if ! locale -a 2>/dev/null | grep -qi '^ca_ES\.utf8$'; then
  for l in ca_ES.UTF-8 es_ES.UTF-8 en_US.UTF-8; do
    as_root sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
  done
  as_root locale-gen >/dev/null
fi
