#!/usr/bin/env bash
# The real window on a real X server (Xvfb): its X11 class is the one the
# desktop entry names, and each of the signals that end a session (SIGTERM,
# SIGHUP, SIGINT) closes it as its close box does: after a user has stepped
# to another category, the options file holds that category, and the
# program ends with status 0.
# Usage: session_end_test.sh PROGRAM   (run under xvfb-run, which sets DISPLAY)
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY: run under xvfb-run"

for signal in TERM HUP INT; do
  rm -rf "$work/run" && mkdir -p "$work/run/data"
  (cd "$work/run" && exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$work/err") &
  window=$!
  id=
  for _ in $(seq 100); do
    id=$(xwininfo -root -tree 2>/dev/null | awk '/"Mirvane [0-9.]*":/ {print $1; exit}')
    [ -n "$id" ] && [ -e "$work/run/data/config.qd" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "the window did not show: $(cat "$work/err")"
  class=$(xprop -id "$id" WM_CLASS)
  [[ $class == *'"Mirvane"' ]] || fail "the window's class is not Mirvane: $class"
  sleep 0.5
  # Ctrl+PageDown: from Length to the next category, Area.
  python3 "$here/xkeys.py" "$id" Control_L+Next
  sleep 0.3
  kill -"$signal" "$window"
  set +e
  wait "$window"
  status=$?
  set -e
  [ "$status" = 0 ] || fail "SIG$signal: the window ended with status $status: $(cat "$work/err")"
  read -ra fields <"$work/run/data/config.qd" || true
  [ "${fields[3]:-}" = 0 ] && [ "${fields[4]:-}" = 1 ] \
    || fail "SIG$signal: the options file holds $(cat "$work/run/data/config.qd"), not group 0 category 1"
done
echo "session end OK"
