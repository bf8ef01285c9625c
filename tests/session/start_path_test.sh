#!/usr/bin/env bash
# What the real window loads to show itself on a real X server (Xvfb): at the
# scales its drawings are prepared for, neither Qt Svg nor any image or icon
# plugin; at another scale, Qt's SVG image plugin draws the picture. At every
# scale the window manager gets the icon in four sizes, sharp at that scale.
# Usage: start_path_test.sh PROGRAM   (run under xvfb-run, which sets DISPLAY)
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
window=
trap '[ -z "$window" ] || kill "$window" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY: run under xvfb-run"

# Starts the window at QT_SCALE_FACTOR $1 and prints the files it has mapped
# once it shows (the window-starting program hands over to the window itself,
# so the process keeps its id), then the sizes of its icon.
mapped_at_scale() {
  rm -rf "$work/run" && mkdir -p "$work/run/data"
  (cd "$work/run" && exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QT_SCALE_FACTOR="$1" "$program" 2>"$work/err") &
  window=$!
  local shown=
  for _ in $(seq 100); do
    shown=$(xwininfo -root -tree 2>/dev/null | awk '/"Mirvane [0-9.]*":/ {print $1; exit}')
    [ -n "$shown" ] && break
    sleep 0.1
  done
  [ -n "$shown" ] || fail "scale $1: the window did not show: $(cat "$work/err")"
  sleep 0.5
  awk '{print $6}' "/proc/$window/maps" | sort -u
  xprop -len 1000000 -id "$shown" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' '
  kill "$window"
  wait "$window" || true
  window=
}

icon_sizes() {  # the icon's sizes at scale $1
  local sizes=
  for side in 16 32 64 128; do
    pixels=$(awk -v s="$side" -v f="$1" 'BEGIN {printf "%d", s * f + 0.5}')
    sizes+="Icon ($pixels x $pixels) "
  done
  echo "$sizes"
}
for scale in 1 1.5 2; do
  loaded=$(mapped_at_scale "$scale")
  grep -q 'libQt6Widgets' <<<"$loaded" || fail "scale $scale: the maps were not read"
  ! grep -E 'libQt6Svg|/imageformats/|/iconengines/' <<<"$loaded" \
    || fail "scale $scale: the start loaded the above"
  [ "$(tail -1 <<<"$loaded")" = "$(icon_sizes "$scale")" ] || fail "scale $scale: icon $(tail -1 <<<"$loaded")"
done
loaded=$(mapped_at_scale 1.25)
grep -q '/imageformats/libqsvg' <<<"$loaded" || fail "scale 1.25: the picture was not drawn from the SVG"
[ "$(tail -1 <<<"$loaded")" = "$(icon_sizes 1.25)" ] || fail "scale 1.25: icon $(tail -1 <<<"$loaded")"
echo "start path OK"
