#!/usr/bin/env bash
# The real program, as a terminal or a script starts it: a command-line run
# loads no Qt library, with or without a display; without a display, or with
# one that cannot be opened, asking for the window ends in one line and
# status 1, never in an abort; output that cannot be written fails the run.
# Usage: process_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
# No test reads or writes a real home folder.
export XDG_DATA_HOME="$work/home"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs PROGRAM ARGS... with the input in $input; sets status, out, err.
input=""
run() {
  set +e
  out=$("$program" "$@" <<<"$input" 2>"$work/err")
  status=$?
  set -e
  err=$(cat "$work/err")
}

# No Qt library is loaded, whatever the command line asks and whatever the
# environment says about displays. Linked whole (no program interpreter, no
# library named to load), the program has no loader to ask: it loads nothing
# at start, and it names no Qt library it could load later.
linked_whole=false
if ! grep -q 'INTERP' <<<"$(readelf -lW "$program")"; then
  linked_whole=true
  ! grep -q '(NEEDED)' <<<"$(readelf -d "$program")" || fail "mirvane has no interpreter but needs libraries"
  ! grep -q 'libQt' "$program" || fail "mirvane names a Qt library"
fi
while IFS='|' read -r expected args; do
  read -ra words <<<"$args"
  for display in "DISPLAY=:0" "QT_QPA_PLATFORM=offscreen" "DISPLAY="; do
    rm -f "$work"/libs.*
    input=$'1 ft m\n37 C F'
    set +e
    env "$display" LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/libs" "$program" "${words[@]}" <<<"$input" >/dev/null 2>&1
    status=$?
    set -e
    [ "$status" = "$expected" ] || fail "mirvane $args ($display): status $status, not $expected"
    $linked_whole && continue
    ls "$work"/libs.* >/dev/null 2>&1 || fail "LD_DEBUG wrote nothing for mirvane $args"
    ! grep -qi 'libQt' "$work"/libs.* || fail "mirvane $args ($display) loads Qt: $(grep -hio 'libQt[^ ]*' "$work"/libs.* | sort -u | tr '\n' ' ')"
  done
done <<'EOF_RUNS'
0|--convert 10 Pounds Kilograms
0|--list Speed
0|--batch
0|--help
0|--version
2|--convert 1 Nowhere Feet
2|--anything-unknown
2|stray
EOF_RUNS

# Without a display the window is not started: one line naming the command
# line's ways in, status 1.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
for args in "" "--user-data" "-platform xcb" "-reverse"; do
  read -ra words <<<"$args"
  set +e
  err=$("${no_display[@]}" "$program" "${words[@]}" 2>&1 >/dev/null)
  status=$?
  set -e
  [ "$status" = 1 ] || fail "no display, mirvane $args: status $status"
  [ "$(wc -l <<<"$err")" = 1 ] || fail "no display, mirvane $args: more than one line: $err"
  grep -q -- "--convert" <<<"$err" && grep -q -- "--list" <<<"$err" || fail "no display: $err"
done
set +e
err=$("${no_display[@]}" QT_QPA_PLATFORM=xcb "$program" 2>&1 >/dev/null); status=$?
set -e
[ "$status" = 1 ] || fail "QT_QPA_PLATFORM=xcb without DISPLAY: status $status ($err)"

# A display that is named but cannot be opened: the window program says so
# in the same one line, instead of Qt's abort.
missing=":$((RANDOM % 1000 + 5000))"
[ ! -e "/tmp/.X11-unix/X${missing#:}" ] || fail "display $missing exists"
set +e
err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$missing" "$program" 2>&1 >/dev/null); status=$?
set -e
[ "$status" = 1 ] || fail "display $missing: status $status, not 1: $err"
[ "$err" = "$("${no_display[@]}" "$program" 2>&1)" ] || fail "display $missing: $err"
[ ! -e "$work/core" ] || fail "a core dump was left"

# A platform plugin Qt cannot find: one line naming it with Qt's own words,
# status 1. Asked for Wayland, the line names the package that brings the
# plugin, or, where it is installed, says the display cannot be opened (in a
# session's runtime folder, as every Wayland session has one).
for platform in doesnotexist wayland; do
  set +e
  err=$(env -u DISPLAY WAYLAND_DISPLAY=mirvane-none XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=$platform \
          "$program" 2>&1 >/dev/null); status=$?
  set -e
  [ "$status" = 1 ] || fail "QT_QPA_PLATFORM=$platform: status $status, not 1: $err"
  [ "$(wc -l <<<"$err")" = 1 ] || fail "QT_QPA_PLATFORM=$platform: more than one line: $err"
  case $platform in
    doesnotexist) grep -q 'qt\.qpa\.plugin: Could not find the Qt platform plugin "doesnotexist"' <<<"$err" \
                    || fail "the line does not name the plugin: $err" ;;
    wayland) grep -q 'plugin "wayland".*qt6-wayland' <<<"$err" || [ "$err" = "$("${no_display[@]}" "$program" 2>&1)" ] \
               || fail "the line does not name Qt's Wayland plugin: $err" ;;
  esac
done
# A fallback that succeeds: Qt's warning on the way goes out with its category.
(QT_QPA_PLATFORM="doesnotexist;offscreen" exec "$program" 2>"$work/fallback.err" >/dev/null) &
window=$!
for _ in $(seq 1200); do
  grep -q doesnotexist "$work/fallback.err" && break
  kill -0 "$window" 2>/dev/null || break
  sleep 0.1
done
kill -TERM "$window"
wait "$window" || fail "the window ended with status $? on SIGTERM"
grep -q '^qt\.qpa\.plugin: Could not find the Qt platform plugin "doesnotexist"' "$work/fallback.err" \
  || fail "the replayed warning lost its category: $(cat "$work/fallback.err")"

# An unknown option fails the same way with or without a display.
run --anything-unknown
[ "$status" = 2 ] && [ "$err" = 'mirvane: unknown option "--anything-unknown"; see mirvane --help' ] \
  || fail "unknown option: $status $err"

# The batch through the real standard streams, and a failed write.
input=$'# comment\n10 lb kg\n1 Kilometrs ft\n"2" "Pounds per sq in" "Atomospheres"'
run --batch
[ "$status" = 1 ] || fail "batch status $status"
[ "$out" = $'4.54\n\n0.14' ] || fail "batch printed: $out"
[ "$err" = 'mirvane: line 3: unknown unit "Kilometrs"; did you mean "Kilometers", "Kilowatts" or "Kilobytes"?' ] || fail "batch refused: $err"
# A file that fails part way through ends the batch with one line, status 1.
if [ -r /proc/self/mem ]; then
  run --batch /proc/self/mem
  [ "$status" = 1 ] && [ "$err" = "mirvane: the input could not be read to its end" ] || fail "read error: $status $err"
fi
# So does standard input that cannot be read at all: a folder.
set +e
err=$("$program" --batch <"$work" 2>&1 >/dev/null); status=$?
set -e
[ "$status" = 1 ] && [ "$err" = "mirvane: the input could not be read to its end" ] || fail "folder as input: $status $err"

# A FIFO in a data file's place is read as no file, at once; a run that
# waits on it is cut off and fails.
mkdir -p data
mkfifo data/config.qd data/custom.qd
set +e
out=$(timeout 10 "$program" --convert 1.00000000000000000000000000000e5 Feet Inches 2>&1); status=$?
set -e
[ "$status" = 0 ] && [ "$out" = 1200000 ] || fail "FIFO data files: status $status, printed $out"
rm -r data

if [ -e /dev/full ]; then
  set +e
  "$program" --list Length >/dev/full 2>/dev/null; status=$?
  set -e
  [ "$status" = 1 ] || fail "writing to a full device: status $status"
fi
echo "process OK"
