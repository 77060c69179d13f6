#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Padix authors
# Runs some tests of a gtest program as an ordinary user: tests of what a user is refused (a
# folder without write permission) cannot see a refusal as root, who may write anywhere. As root
# the tests run as the user "padixtest" (made when missing); as anyone else, as that user. Fails
# when a test fails, is skipped, or is not found.
# usage: run_unprivileged.sh PROGRAM GTEST_FILTER
set -euo pipefail
program=$1
filter=$2
wanted=$(tr ':' '\n' <<< "$filter" | grep -c .)
user=padixtest
out=$(mktemp /tmp/padix-unprivileged-XXXXXX)
trap 'rm -f "$out"' EXIT
chmod 644 "$out"

if [[ $(id -u) -eq 0 ]]; then
  # Other test programs may make the same user at the same time.
  if ! id -u "$user" > /dev/null 2>&1; then
    useradd --create-home --shell /usr/sbin/nologin "$user" 2> /dev/null || id -u "$user" > /dev/null
  fi
  home=$(getent passwd "$user" | cut -d: -f6)
  if ! setpriv --reuid="$user" --regid="$user" --init-groups -- test -x "$program"; then
    echo "FAIL: $user cannot reach $program: build in a folder other users may enter" >&2
    exit 1
  fi
  echo "running as $user (uid $(id -u "$user")): root would be let write where these tests expect a refusal"
  status=0
  setpriv --reuid="$user" --regid="$user" --init-groups --reset-env -- \
    env HOME="$home" TMPDIR=/tmp LANG=C.UTF-8 "$program" --gtest_filter="$filter" > "$out" 2>&1 || status=$?
else
  status=0
  "$program" --gtest_filter="$filter" > "$out" 2>&1 || status=$?
fi
cat "$out"
[[ $status -eq 0 ]] || exit "$status"
if grep -q '^\[  SKIPPED \]' "$out"; then echo "FAIL: a test was skipped" >&2; exit 1; fi
ran=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' "$out")
if [[ ${ran:-0} -ne $wanted ]]; then echo "FAIL: $wanted tests wanted, ${ran:-0} ran" >&2; exit 1; fi
