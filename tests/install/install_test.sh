#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Padix authors
# The installation as a user gets it: `cmake --install` into a fresh temporary prefix, the
# installed program run on a private Xvfb from another current folder, the desktop files
# validated, then the .deb built with CPack and checked without installing it on this machine.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d /tmp/padix-install-test-XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2> /dev/null || true; done
  wait 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
ok() { echo "ok: $*"; }
# Waits up to 30 s for a command to succeed.
wait_for() { for _ in $(seq 300); do if "$@"; then return 0; fi; sleep 0.1; done; return 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log"
# Nothing may land outside the prefix.
if grep -E '^-- (Installing|Up-to-date):' "$work/install.log" | grep -v -- "-- [A-Za-z-]*: $prefix/" ; then
  fail "files installed outside $prefix"
fi
ok "cmake --install into $prefix"

for f in bin/padix bin/padix-marcam lib/padix/padix-reader lib/padix/padix-wmf-render \
         lib/padix/libupctv.so lib/padix/libtauleta.so lib/padix/libgenius.so lib/padix/libpadixcapture.so lib/padix/libpadixpreview.so \
         share/padix/PADIX.INI share/padix/MACROS.INI share/padix/icones/tauletazeta.gif \
         share/padix/manual/index.html share/padix/manual/es/index.html share/padix/manual/img/editor.png \
         share/applications/org.padix.Padix.desktop share/metainfo/org.padix.Padix.metainfo.xml \
         share/mime/packages/org.padix.Padix.xml share/doc/padix/copyright share/doc/padix/changelog.gz \
         share/icons/hicolor/48x48/apps/org.padix.Padix.png share/icons/hicolor/256x256/apps/org.padix.Padix.png \
         share/icons/hicolor/scalable/apps/org.padix.Padix.svg lib/udev/rules.d/70-padix-tablets.rules; do
  [[ -e $prefix/$f ]] || fail "missing $f"
done
# Every program is the package's own (padix or padix-*) and has its gzipped man page.
for p in "$prefix"/bin/* "$prefix"/lib/padix/padix-*; do
  name=$(basename "$p")
  [[ $name == padix || $name == padix-* ]] || fail "bin/$name is not named padix or padix-*"
  man -l "$prefix/share/man/man1/$name.1.gz" > /dev/null 2>&1 || fail "no man page for $name"
done
ok "program, libraries, companions, data, manual, desktop files, icons, man pages, licence, udev rule"

desktop=$prefix/share/applications/org.padix.Padix.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/org.padix.Padix.metainfo.xml" || fail "appstreamcli validate"
grep -qx 'Name\[ca\]=Padix' "$desktop" && grep -qx 'Name\[es\]=Padix' "$desktop" || fail "names in Catalan and Spanish"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -e $prefix/share/icons/hicolor/48x48/apps/$icon.png ]] || fail "no hicolor icon named $icon"
# Every type the entry declares is one the MIME package defines, with the template's glob.
update-mime-database "$prefix/share/mime"
for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
  grep -q "^[0-9]*:$type:\*\.px[wd]$" "$prefix/share/mime/globs2" || fail "$type has no glob"
done
grep -q ":application/x-padix-template:\*\.pxw$" "$prefix/share/mime/globs2" || fail ".pxw type"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix/share/metainfo/org.padix.Padix.metainfo.xml" ||
  fail "the metainfo does not state the licence"
ok "desktop-file-validate, appstreamcli validate, icon, MIME types, licence"

for p in padix padix-marcam; do
  readelf -d "$prefix/bin/$p" | grep -q 'R.*PATH.*\[\$ORIGIN/\.\./lib/padix\]' || fail "$p run path"
done
# The helpers only the program starts sit with its libraries, and find them there.
readelf -d "$prefix/lib/padix/padix-reader" | grep -q 'R.*PATH.*\[\$ORIGIN\]' || fail "padix-reader run path"
rc=0; "$prefix/lib/padix/padix-wmf-render" /dev/null > /dev/null 2>&1 || rc=$?
[[ $rc -eq 1 ]] || fail "padix-wmf-render does not run (exit $rc)"
ok "programs find their libraries relative to themselves"

# The installed program, from another folder, with helpers standing in for the desktop's.
mkdir -p "$work/home" "$work/config" "$work/runtime" "$work/elsewhere" "$work/bin"
chmod 700 "$work/runtime"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' "$work/opened" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
exec 3> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp > /dev/null 2>&1 & pids+=($!)
exec 3>&-
wait_for test -s "$work/displayfd" || fail "Xvfb did not start"
display=:$(head -1 "$work/displayfd")
DISPLAY=$display openbox > /dev/null 2>&1 & pids+=($!)
wm_running() { DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; }
wait_for wm_running || fail "openbox did not start"
# xdotool gives up when a window it walks past goes away (a box closing): it is asked again.
focus_window() { DISPLAY=$display xdotool search --onlyvisible --name "$1" windowfocus --sync > /dev/null 2>&1; }
(cd "$work/elsewhere" && env -i HOME="$work/home" PATH="$work/bin:/usr/bin:/bin" DISPLAY="$display" \
   XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" LANG=ca_ES.UTF-8 LC_ALL=ca_ES.UTF-8 \
   SDL_AUDIODRIVER=dummy PADIX_TRACE_MESSAGES="$work/messages" PADIX_DUMP_CAPTIONS="$work/captions" \
   LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld" "$prefix/bin/padix" > "$work/padix.log" 2>&1) & pids+=($!)
wait_for grep -q $'^Padix\tNo es localitza la tauleta' "$work/messages" 2> /dev/null ||
  fail "the installed program showed no start-up message: $(cat "$work/padix.log")"
cmp -s "$work/config/padix/PADIX.INI" "$prefix/share/padix/PADIX.INI" ||
  fail "the Padix folder was not seeded from the installation"
wait_for focus_window '^Padix$' || fail "the start-up message cannot be given the focus"
DISPLAY=$display xdotool key Return
wait_for grep -q $'^Padix\ttitle\tPadix - ' "$work/captions" 2> /dev/null || fail "no editor window: $(cat "$work/messages" "$work/padix.log")"
grep -q $'^mnFitxers_menu\taction\t&Fitxers$' "$work/captions" || fail "captions are not Catalan"
wait_for focus_window '^Padix - ' || fail "the editor window cannot be given the focus"
DISPLAY=$display xdotool key F1
wait_for test -s "$work/opened" || fail "F1 opened nothing"
[[ $(cat "$work/opened") == "file://$prefix/share/padix/manual/index.html" ]] ||
  fail "F1 opened $(cat "$work/opened"), not the installed manual"
for lib in libupctv.so libtauleta.so; do
  grep -qhE "calling init: $prefix/(bin/\.\./)?lib/padix/$lib$" "$work"/ld.* ||
    fail "$lib not loaded from the installation: $(grep -h "$lib" "$work"/ld.* | head -3)"
done
# The camera side and the sound preview are loaded only when used: not at start.
if grep -hE "calling init: .*(libopencv_|libpadixcapture|libmarcam|libSDL2_mixer|libpadixpreview)" "$work"/ld.*; then
  fail "the camera or sound preview libraries were loaded at start"
fi
ok "installed padix runs from another folder: Padix folder seeded, Catalan captions, F1 opens the installed manual, libraries loaded from $prefix/lib/padix"

# The .deb, checked in place: installing it would change this machine.
cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/pkg/padix_*.deb)
info=$(dpkg-deb -I "$deb")
echo "$info" | grep -q '^ Package: padix$' || fail "package name"
echo "$info" | grep -q "^ Version: " || fail "version"
depends=$(echo "$info" | sed -n 's/^ Depends: //p')
for d in libqt6widgets6 libespeak-ng1 libsdl2 libevdev2 xdg-utils espeak-ng-data libzip4 libqt6svg6; do
  [[ $depends == *"$d"* ]] || fail "Depends lacks $d: $depends"
done
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/padix ./usr/lib/padix/libupctv.so ./usr/share/padix/manual/index.html \
         ./usr/share/applications/org.padix.Padix.desktop ./usr/share/mime/packages/org.padix.Padix.xml \
         ./usr/lib/udev/rules.d/70-padix-tablets.rules; do
  grep -q " $f$" <<< "$contents" || fail "$f not in the package"
done
ok "cpack built $(basename "$deb"); Depends: $depends"
# Debian's checks on the package: any error fails, and so does a program without a man page or
# built without the relocation hardening, or a maintainer script calling ldconfig for libraries
# that are private. (Lintian's fortify check is left out: it guesses from
# the C library calls a binary happens to make, and reports a library that makes none.)
ddeb=$(ls "$work"/pkg/padix-dbgsym_*.ddeb) || fail "no padix-dbgsym package"
lintian --info --fail-on error "$deb" "$ddeb" > "$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian reports errors"; }
if grep -E '^[WI]: padix: (no-manual-page|hardening-no-(bindnow|relro|pie)|maintscript-calls-ldconfig)' "$work/lintian.log"; then
  fail "lintian: man page or hardening"
fi
ok "lintian: no errors, $(grep -c '^W:' "$work/lintian.log" || true) warnings"
# The packaged program is stripped; its symbols are in padix-dbgsym under its build id.
mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
file "$work/unpacked/usr/bin/padix" | grep -q ', stripped' || fail "usr/bin/padix is not stripped"
build_id=$(readelf -n "$work/unpacked/usr/bin/padix" | sed -n 's/.*Build ID: //p')
debug_contents=$(dpkg-deb -c "$ddeb")
grep -q "usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug$" <<< "$debug_contents" ||
  fail "padix-dbgsym lacks the symbols of build id $build_id"
ok "stripped programs, their symbols in $(basename "$ddeb")"
if apt-get install --simulate --no-install-recommends "$deb" > "$work/apt.log" 2>&1; then
  ok "apt-get install --simulate accepts the package (simulated only: this machine is not changed)"
else
  cat "$work/apt.log"; fail "apt-get cannot install the package"
fi
