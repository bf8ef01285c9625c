#!/usr/bin/env bash
# The window on a real Wayland compositor (weston's headless back end) with
# Qt's Wayland plugin: it opens natively, under the application id of its
# desktop entry, and SIGTERM closes it as its close box does, saving the
# options, status 0.
# Usage: wayland_test.sh PROGRAM APP_ID
set -euo pipefail
program=$(realpath "$1")
app_id=$2
here=$(dirname "$(realpath "$0")")
source "$here/window_test_lib.sh"
work=$(mktemp -d)
# No test reads or writes a real home folder.
export XDG_DATA_HOME="$work/home"
compositor=
window=
cleanup() {
  [ -z "$window" ] || { kill -KILL "$window" 2>/dev/null || true; wait "$window" 2>/dev/null || true; }
  [ -z "$compositor" ] || { kill "$compositor" 2>/dev/null || true; wait "$compositor" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The compositor listens on a socket in a runtime folder of this test's own.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
socket=mirvane-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
compositor=$!
wait_until 60 test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start: $(tail -5 "$work/weston.log")"

# start_window [VARIABLE=VALUE...]: the window in a fresh working folder,
# telling every Wayland request and event.
start_window() {
  rm -rf "$work/run" && mkdir -p "$work/run/data"
  # Gone before the window starts: the output of an earlier run (the leak
  # check's probe) would otherwise show a frame before this run has begun.
  rm -f "$work/err"
  (cd "$work/run" && exec env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$@" \
     "$program" 2>"$work/err") &
  window=$!
}
# The compositor has shown the window's first frame: it answers the frame
# callback the window asked for with that frame. Or the window has ended.
frame_shown() {
  awk 'match($0, /wl_surface@[0-9]+\.frame\(new id wl_callback@[0-9]+\)/) {
         callback = substr($0, RSTART, RLENGTH); sub(/.*new id /, "", callback); sub(/\)$/, "", callback)
         next
       }
       callback != "" && index($0, " " callback ".done(") { shown = 1; exit }
       END { exit !shown }' "$work/err" 2>/dev/null || ! kill -0 "$window" 2>/dev/null
}
show_window() {
  start_window "$@"
  wait_until 120 frame_shown || fail "the window did not show in 120 seconds"
  kill -0 "$window" 2>/dev/null || fail "the window ended: $(grep -v '^\[' "$work/err" | head -20)"
}

# Under the sanitizers, what to keep loaded for the leak check.
probe_leak_check_preload

show_window ${preload:+"LD_PRELOAD=$preload"}
grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$work/err" || fail "the application id is not $app_id"
grep -q 'xdg_toplevel@[0-9]*\.set_title("Mirvane ' "$work/err" || fail "the window's title is not Mirvane's"
kill -TERM "$window"
set +e
wait "$window"
status=$?
set -e
window=
[ "$status" = 0 ] || fail "SIGTERM: the window ended with status $status: $(grep -v "^\[" "$work/err")"
[ "$(cat "$work/run/data/config.qd" 2>/dev/null)" = "2 1 1 0 0 0 0" ] \
  || fail "the options were not saved: $(cat "$work/run/data/config.qd" 2>/dev/null)"
echo "Wayland OK${preload:+ (kept loaded for the leak check: $preload)}"
