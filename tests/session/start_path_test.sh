#!/usr/bin/env bash
# What the real window loads to show itself on a real X server (Xvfb): at the
# scales its drawings are prepared for, neither Qt Svg nor any image or icon
# plugin; at another scale, Qt's SVG image plugin draws the picture. At every
# scale the window manager gets the icon in four sizes, sharp at that scale.
# Usage: start_path_test.sh PROGRAM   (run under with_xvfb.sh, which sets DISPLAY)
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

icon_sizes() {  # the icon's sizes at scale $1
  local sizes=
  for side in 16 32 64 128; do
    pixels=$(awk -v s="$side" -v f="$1" 'BEGIN {printf "%d", s * f + 0.5}')
    sizes+="Icon ($pixels x $pixels) "
  done
  echo "$sizes"
}
icon_of() {  # the sizes of the icon the window $1 has handed to the window manager
  xprop -len 1000000 -id "$1" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' '
}
icon_is() { [ "$(icon_of "$1")" = "$2" ]; }

# Starts the window at QT_SCALE_FACTOR $1 and prints the files it has mapped
# once it has shown itself whole, then the sizes of its icon. The
# window-starting program hands over to the window itself, so the process
# keeps its id. Shown whole: the window is viewable, its icon is set (the
# last step of the start), and the picture has been drawn: it comes from a
# timer due 10 ms after the start, so the window's event loop is made to go
# round until well after that.
mapped_at_scale() {
  rm -rf "$work/run" && mkdir -p "$work/run/data"
  (cd "$work/run" && exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QT_SCALE_FACTOR="$1" "$program" 2>"$work/err") &
  window=$!
  local id
  id=$(python3 "$here/xwindow.py" shown "Mirvane " "$window") || fail "scale $1: the window did not show: $(cat "$work/err")"
  wait_until 120 icon_is "$id" "$(icon_sizes "$1")" || fail "scale $1: icon $(icon_of "$id")"
  python3 "$here/xwindow.py" turns "$id" 0.2 || fail "scale $1: the window does not answer: $(cat "$work/err")"
  awk '{print $6}' "/proc/$window/maps" | sort -u
  icon_of "$id"
  kill "$window"
  wait "$window" || true
  window=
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
