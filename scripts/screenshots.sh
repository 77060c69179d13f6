#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Padix authors
# The editor screenshots of docs/screenshots: the program on a private Xvfb of each size with
# openbox, the demo template loaded from the command line, run mode left, the window maximised.
# usage: scripts/screenshots.sh [BUILD_DIR]   (needs Xvfb, openbox, xdotool, xwininfo, ImageMagick's import)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=${1:-$ROOT/build}/bin/padix
OUTDIR=$ROOT/docs/screenshots

# X and Y of the program's window (its client area, in root coordinates).
window_place() {
  local id
  id=$(xdotool search --onlyvisible --name '^Padix - ' | head -1)
  eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { print "X=" $4 } /Absolute upper-left Y/ { print "Y=" $4 }')"
}

# begin SIZE PADIX_INI_TEXT: a private Xvfb of that size with openbox, and the program on the
# demo template; sets tmp, xvfb, wm, padix and DISPLAY.
begin() {
  local size=$1 ini=$2 display
  tmp=$(mktemp -d)
  mkdir -p "$tmp/config/padix" "$tmp/runtime" "$tmp/pxt"
  chmod 700 "$tmp/runtime"
  cp "$OUTDIR/Comunicador.pxw" "$tmp/pxt/"
  printf '%s' "$ini" | iconv -f utf-8 -t cp1252 > "$tmp/config/padix/PADIX.INI"
  exec 3> "$tmp/displayfd"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp > /dev/null 2>&1 & xvfb=$!
  exec 3>&-
  while [ ! -s "$tmp/displayfd" ]; do sleep 0.1; done
  display=:$(head -1 "$tmp/displayfd")
  DISPLAY=$display openbox > /dev/null 2>&1 & wm=$!
  sleep 1
  DISPLAY=$display XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/runtime LC_ALL=C.UTF-8 \
    SDL_AUDIODRIVER=dummy PADIX_DUMP_CAPTIONS=$tmp/captions.txt "$BIN" "$tmp/pxt/Comunicador.pxw" \
    > "$tmp/padix.log" 2>&1 & padix=$!
  export DISPLAY=$display
}

# finish OUT: the picture of the whole screen, then everything stopped.
finish() {
  import -window root "$OUTDIR/$1"
  kill "$padix" "$wm" "$xvfb" 2> /dev/null || true
  wait "$padix" "$wm" "$xvfb" 2> /dev/null || true
  unset DISPLAY
  rm -rf "$tmp"
}

# The square a widget of the program has in its window (x y width height).
square() { awk -F'\t' -v name="$1" '$1 == name && $2 == "square" { print $3 }' "$tmp/captions.txt"; }

# shot SIZE OUT LANGUAGE [xdotool arguments run before the picture is taken]
shot() {
  local size=$1 out=$2 lang=$3; shift 3
  local w=${size%x*} h=${size#*x} bx by bw bh X Y
  begin "$size" "$(printf '[Padix]\r\nIDIOMA=%s\r\nModel=ZETA\r\nPort=AUTODETECT\r\nRetardPort= 0\r\nInterval= 100\r\nSo=Si\r\n' "$lang")"
  sleep 2.5; xdotool key Return    # the "no tablet found" message
  sleep 3
  # "Finalitzar Aplicació" at the bottom right of the run panel, held until it acts.
  read -r bx by bw bh < <(square BotoFinalitzar)
  window_place
  xdotool mousemove "$((X + bx + bw / 2))" "$((Y + by + bh / 2))" mousedown 1 sleep 2 mouseup 1
  sleep 1.5
  xdotool mousemove 300 8 click 1 sleep 0.05 click 1    # a double click on the title maximises
  sleep 1.5
  xdotool mousemove "$((w / 2))" "$((h - 5))"
  if [ $# -gt 0 ]; then xdotool "$@"; sleep 1; fi
  finish "$out"
}

# run_shot SIZE OUT: run mode after presses on two areas of the on-screen tablet.
run_shot() {
  local sx sy sw sh X Y
  begin "$1" "$(printf '[Padix]\r\nIDIOMA=CATALA\r\nModel=ZETA\r\nAvisTauleta=No\r\n')"
  sleep 4
  read -r sx sy sw sh < <(square Tauvirt)
  window_place
  # The areas at the top left and top right of the demo sheet (template units 30,20 and 90,20).
  xdotool mousemove "$((X + sx + sw * 30 / 120))" "$((Y + sy + sh * 20 / 120))" click 1
  sleep 1.2
  xdotool mousemove "$((X + sx + sw * 90 / 120))" "$((Y + sy + sh * 20 / 120))" click 1
  sleep 0.1
  finish "$2"
}

run_shot 1366x768 run-mode-1366x768.png
run_shot 1920x1080 run-mode-1920x1080.png
cp "$OUTDIR/run-mode-1366x768.png" "$ROOT/docs/manual/img/run-mode.png"

shot 1366x768 editor-1366x768.png CATALA
shot 1920x1080 editor-1920x1080.png CATALA
shot 1366x768 editor-es-1366x768.png ESPAÑOL
# The text box focused, then the auxiliary keyboard's toolbar button.
shot 1366x768 editor-key-panel-1366x768.png CATALA mousemove 1000 400 click 1 sleep 0.5 \
  mousemove 273 61 click 1 sleep 0.5 mousemove 1000 400
# The editor with an area selected (hatched), then the subdivision dialog over it at 2 x 3.
for lang in CATALA ESPAÑOL; do
  suffix=$([ "$lang" = CATALA ] && echo "" || echo "-es")
  shot 1366x768 "editor-dibuix$suffix-1366x768.png" "$lang" mousemove 200 200 click 1
  shot 1366x768 "editor-subdividir$suffix-1366x768.png" "$lang" mousemove 200 200 click 1 sleep 0.5 \
    key alt+e sleep 0.5 key s sleep 1 key Up sleep 0.2 key Tab sleep 0.2 key Up sleep 0.2 key Up
done

# The template properties dialog and the media file picker, in both languages, drawn offscreen
# by their test.
QT_QPA_PLATFORM=offscreen PADIX_SCREENSHOT_DIR=$OUTDIR "${1:-$ROOT/build}/bin/authoring_tests" \
  --gtest_filter='*DialogsFitASmallScreenInBothLanguages' > /dev/null

# The manual is installed on its own: it gets copies of the pictures it shows.
cp "$OUTDIR/editor-1366x768.png" "$ROOT/docs/manual/img/editor.png"
cp "$OUTDIR/editor-es-1366x768.png" "$ROOT/docs/manual/img/editor-es.png"
for f in editor-dibuix editor-dibuix-es editor-subdividir editor-subdividir-es; do
  cp "$OUTDIR/$f-1366x768.png" "$ROOT/docs/manual/img/$f-1366x768.png"
done
