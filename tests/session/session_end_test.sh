#!/usr/bin/env bash
# The real window on a real X server (Xvfb): its X11 class is the one the
# desktop entry names, and each of the signals that end a session (SIGTERM,
# SIGHUP, SIGINT) closes it as its close box does: after a user has stepped
# to another category, the options file holds that category, and the
# program ends with status 0.
# Usage: session_end_test.sh PROGRAM   (run under with_xvfb.sh, which sets DISPLAY)
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/window_test_lib.sh"
work=$(mktemp -d)
window=
cleanup() {
  [ -z "$window" ] || { kill -KILL "$window" 2>/dev/null || true; wait "$window" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY: run under with_xvfb.sh"

# show_window [VARIABLE=VALUE...]: the window in a fresh working folder;
# sets window (the process) and id (its X window) once it is viewable.
show_window() {
  rm -rf "$work/run" && mkdir -p "$work/run/data"
  (cd "$work/run" && exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>"$work/err") &
  window=$!
  id=$(python3 "$here/xwindow.py" shown "Mirvane " "$window") || fail "the window did not show: $(cat "$work/err")"
}

# Under the sanitizers, what to keep loaded for the leak check.
probe_leak_check_preload

for signal in TERM HUP INT; do
  show_window ${preload:+"LD_PRELOAD=$preload"}
  class=$(xprop -id "$id" WM_CLASS)
  [[ $class == *'"Mirvane"' ]] || fail "the window's class is not Mirvane: $class"
  # Ctrl+PageDown: from Length to the next category, Area. It returns once
  # the window has handled the keys.
  python3 "$here/xwindow.py" keys "$id" Control_L+Next || fail "the keys were not handled: $(cat "$work/err")"
  kill -"$signal" "$window"
  set +e
  wait "$window"
  status=$?
  set -e
  window=
  [ "$status" = 0 ] || fail "SIG$signal: the window ended with status $status: $(cat "$work/err")"
  read -ra fields <"$work/run/data/config.qd" || true
  [ "${fields[3]:-}" = 0 ] && [ "${fields[4]:-}" = 1 ] \
    || fail "SIG$signal: the options file holds $(cat "$work/run/data/config.qd"), not group 0 category 1"
done
echo "session end OK"
