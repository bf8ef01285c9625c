#!/usr/bin/env bash
# The window on a real Wayland compositor (weston's headless back end) with
# Qt's Wayland plugin: it opens natively, under the application id of its
# desktop entry, and SIGTERM closes it as its close box does, saving the
# options, status 0.
# Usage: wayland_test.sh PROGRAM APP_ID
set -euo pipefail
program=$(realpath "$1")
app_id=$2
work=$(mktemp -d)
compositor=
window=
cleanup() {
  [ -z "$window" ] || kill "$window" 2>/dev/null || true
  [ -z "$compositor" ] || { kill "$compositor" 2>/dev/null || true; wait "$compositor" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
socket=mirvane-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start: $(tail -5 "$work/weston.log")"

mkdir -p "$work/run/data"
(cd "$work/run" && exec env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
   "$program" 2>"$work/err") &
window=$!
# The compositor has configured the window and the window has drawn into it.
for _ in $(seq 100); do
  grep -q 'xdg_surface@[0-9]*\.ack_configure' "$work/err" && grep -q 'wl_surface@[0-9]*\.attach' "$work/err" && break
  kill -0 "$window" 2>/dev/null || break
  sleep 0.1
done
grep -q 'wl_surface@[0-9]*\.attach' "$work/err" \
  || fail "the window did not show: $(grep -v '^\[' "$work/err" | head -5)"
grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$work/err" || fail "the application id is not $app_id"
grep -q 'xdg_toplevel@[0-9]*\.set_title("Mirvane ' "$work/err" || fail "the window's title is not Mirvane's"
sleep 0.3
kill -TERM "$window"
set +e
wait "$window"
status=$?
set -e
window=
[ "$status" = 0 ] || fail "SIGTERM: the window ended with status $status: $(grep -v "^\[" "$work/err")"
[ "$(cat "$work/run/data/config.qd" 2>/dev/null)" = "2 1 1 0 0 0 0" ] \
  || fail "the options were not saved: $(cat "$work/run/data/config.qd" 2>/dev/null)"
echo "Wayland OK"
