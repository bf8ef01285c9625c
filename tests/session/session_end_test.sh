#!/usr/bin/env bash
# The real window on a real X server (Xvfb): its X11 class is the one the
# desktop entry names, and each of the signals that end a session (SIGTERM,
# SIGHUP, SIGINT) closes it as its close box does: after a user has stepped
# to another category, the options file holds that category, and the
# program ends with status 0. Started in a folder without "data", the
# window keeps its options in the user's own data folder, made 0700.
# Usage: session_end_test.sh PROGRAM   (run under with_xvfb.sh, which sets DISPLAY)
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/window_test_lib.sh"
work=$(mktemp -d)
# No test reads or writes a real home folder.
export XDG_DATA_HOME="$work/home"
window=
cleanup() {
  [ -z "$window" ] || { kill -KILL "$window" 2>/dev/null || true; wait "$window" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY: run under with_xvfb.sh"

# show_window [VARIABLE=VALUE...]: the window in a fresh working folder
# with a data folder (none when $no_data is set); sets window (the process)
# and id (its X window) once it is viewable.
show_window() {
  rm -rf "$work/run" && mkdir -p "$work/run"
  [ -n "${no_data:-}" ] || mkdir "$work/run/data"
  (cd "$work/run" && exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>"$work/err") &
  window=$!
  id=$(python3 "$here/xwindow.py" shown "Mirvane " "$window") || fail "the window did not show: $(cat "$work/err")"
}

# Under the sanitizers, what to keep loaded for the leak check.
probe_leak_check_preload

# end_with SIGNAL OPTIONS_FILE: steps to the next category, ends the window
# with SIGNAL, and checks that OPTIONS_FILE holds that category.
end_with() {
  local signal=$1 options=$2
  python3 "$here/xwindow.py" keys "$id" Control_L+Next || fail "the keys were not handled: $(cat "$work/err")"
  kill -"$signal" "$window"
  set +e
  wait "$window"
  status=$?
  set -e
  window=
  [ "$status" = 0 ] || fail "SIG$signal: the window ended with status $status: $(cat "$work/err")"
  read -ra fields <"$options" || true
  [ "${fields[3]:-}" = 0 ] && [ "${fields[4]:-}" = 1 ] \
    || fail "SIG$signal: the options file holds $(cat "$options" 2>/dev/null), not group 0 category 1"
}

for signal in TERM HUP INT; do
  show_window ${preload:+"LD_PRELOAD=$preload"}
  class=$(xprop -id "$id" WM_CLASS)
  [[ $class == *'"Mirvane"' ]] || fail "the window's class is not Mirvane: $class"
  # Ctrl+PageDown: from Length to the next category, Area. It returns once
  # the window has handled the keys.
  end_with "$signal" "$work/run/data/config.qd"
done
[ ! -e "$work/home" ] || fail "a start in a folder with data touched the user's folder"

no_data=1 show_window ${preload:+"LD_PRELOAD=$preload"}
end_with TERM "$work/home/mirvane/data/config.qd"
[ ! -e "$work/run/data" ] || fail "a start in a folder without data made one"
[ "$(stat -c %a "$work/home/mirvane/data")" = 700 ] || fail "the user's data folder is not the owner's alone"
echo "session end OK"
