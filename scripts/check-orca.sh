#!/usr/bin/env bash
# Runs the Orca screen reader on the main window and checks what it says.
#
#   scripts/check-orca.sh [BUILD_DIR]     (default: build)
#
# Everything runs on its own Xvfb display, in its own D-Bus session with its
# own accessibility bus, with a fresh HOME and working directory; speech goes
# to speech-dispatcher's dummy output. The window is driven with real key
# presses and a real click (xdotool); what Orca said is read from its debug
# log (lines "SPEECH OUTPUT: '...'"). One line per check, then the verdict.
# Installs Orca and its helpers first (scripts/install-deps.sh --orca). Not
# part of `make test`: it needs no window of yours, but it takes a while.
set -euo pipefail

HERE=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-build}
case "$BUILD" in /*) ;; *) BUILD="$HERE/$BUILD" ;; esac

if [ -z "${CHECK_ORCA_INNER:-}" ]; then
  bash "$HERE/scripts/install-deps.sh" --orca
  cmake -S "$HERE" -B "$BUILD" -G Ninja >/dev/null
  cmake --build "$BUILD" --target mirvane -j 2 >/dev/null

  WORK=$(mktemp -d)
  [ -z "${CHECK_ORCA_KEEP:-}" ] || echo "keeping $WORK"
  mkdir -p "$WORK/home" "$WORK/run" "$WORK/app/data" "$WORK/home/.config/speech-dispatcher"
  chmod 700 "$WORK/run"
  # Speech to the dummy module: nothing is heard, Orca logs every utterance.
  printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "libao"\n' \
    >"$WORK/home/.config/speech-dispatcher/speechd.conf"

  DISPLAY_NUMBER=${CHECK_ORCA_DISPLAY:-97}
  Xvfb ":$DISPLAY_NUMBER" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  trap 'kill "$XVFB_PID" 2>/dev/null || true; [ -n "${CHECK_ORCA_KEEP:-}" ] || rm -rf "$WORK"' EXIT
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$DISPLAY_NUMBER" ] && break
    sleep 0.1
  done

  status=0
  env -i PATH="$PATH" HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/run" XDG_CONFIG_HOME="$WORK/home/.config" \
    DISPLAY=":$DISPLAY_NUMBER" LANG=C.UTF-8 CHECK_ORCA_INNER=1 CHECK_ORCA_WORK="$WORK" \
    dbus-run-session -- bash "$0" "$BUILD" || status=$?
  exit "$status"
fi

# Inside the private session from here on.
WORK=$CHECK_ORCA_WORK
LOG="$WORK/orca.log"
PIDS=()
cleanup() {
  local pid
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
PIDS+=($!)
sleep 1

orca --replace --debug-file "$LOG" >"$WORK/orca.out" 2>&1 &
ORCA_PID=$!
PIDS+=("$ORCA_PID")
for _ in $(seq 100); do
  grep -q "SPEECH OUTPUT" "$LOG" 2>/dev/null && break
  sleep 0.2
done

cd "$WORK/app"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$BUILD/mirvane" >"$WORK/mirvane.out" 2>&1 &
APP_PID=$!
PIDS+=("$APP_PID")
WINDOW=""
for _ in $(seq 100); do
  WINDOW=$(xdotool search --pid "$APP_PID" --name '^Mirvane' 2>/dev/null | head -1 || true)
  [ -n "$WINDOW" ] && break
  sleep 0.1
done
if [ -z "$WINDOW" ]; then
  echo "FAIL: the window did not appear"
  cat "$WORK/mirvane.out"
  exit 1
fi
xdotool windowfocus --sync "$WINDOW" || true
sleep 2

# Orca writes its log through a buffer, so the checks are made at the end:
# each action notes the time it began, and what Orca said between that time
# and the next action's is what the action made it say.
NAMES=() EXPECTED=() STARTS=()
now() { date +%H:%M:%S.%N | cut -c1-15; }
begin() { NAMES+=("$1"); EXPECTED+=("$2"); STARTS+=("$(now)"); }
key() { xdotool key --delay 80 "$@"; sleep 0.6; }
# Without a window manager nobody gives a new dialog the keyboard: this does
# it, as a window manager would.
focus_dialog() {
  local dialog
  dialog=$(xdotool search --pid "$APP_PID" --name "^$1\$" 2>/dev/null | tail -1 || true)
  [ -n "$dialog" ] && xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  sleep 0.6
}

# The focus starts on the source list; the value edit is two tab stops on.
key Tab Tab
begin "result after Enter" "12.5 Centimeters = 0.41 Feet"
xdotool type --delay 80 "12.5"
key Return
sleep 2

# A click on "Calculate!", where the screen reader says the button is.
xdotool key --delay 80 ctrl+a; xdotool type --delay 80 "100"; sleep 0.6
read -r X Y < <(/usr/bin/python3 - <<'EOF'
import pyatspi
desktop = pyatspi.Registry.getDesktop(0)
for app in desktop:
    if app is None:
        continue
    found = pyatspi.findDescendant(app, lambda o: o.getRoleName() == "push button" and o.name == "Calculate!")
    if found:
        e = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(e.x + e.width // 2, e.y + e.height // 2)
        break
EOF
)
begin "result after a click on Calculate!" "100 Centimeters = 3.28 Feet"
xdotool mousemove --sync "$X" "$Y" click 1
sleep 2

begin "Ctrl+Tab to the next category" "Dimensions, Area"
key ctrl+Tab
sleep 2
begin "Ctrl+Shift+Tab back" "Dimensions, Length"
key ctrl+shift+Tab
sleep 2
# *Custom* has no unit yet, so its New dialog opens; Escape closes it, and
# the category is said once the window has the focus again.
begin "Ctrl+PageUp round to the last category" "Other, *Custom*"
key ctrl+Page_Up
sleep 1.5
key Escape
sleep 2
begin "Ctrl+PageDown round to the first category" "Dimensions, Length"
key ctrl+Page_Down
sleep 2

# A refused value is a message box, spoken as an alert. The category change
# left the focus in the value edit.
xdotool key --delay 80 ctrl+a; xdotool type --delay 80 "abc"; sleep 0.6
begin "a refused value" "Please enter a number."
key Return
sleep 2
key Return
sleep 1

# Tools > Find Unit: the dialog and its edit are named; a conversion typed
# there is calculated and said as "Calculate!" says it; a name that is none
# is refused inside the dialog, and the reason is said.
begin "Find Unit opens on its edit" "Find"
key ctrl+f
focus_dialog "Find Unit"
sleep 1.5
begin "a conversion found" "10 Pounds = 4.54 Kilograms"
xdotool type --delay 80 "10 lb kg"
key Return
sleep 2
key ctrl+f
focus_dialog "Find Unit"
sleep 1
begin "a refusal in Find Unit" 'unknown unit "Furlong"'
xdotool type --delay 80 "Furlong"
key Return
sleep 2
key Escape
sleep 1

# Tools > Swap Units: Pounds -> Kilograms has its reverse pair.
begin "Swap Units" "10 Kilograms = 22.05 Pounds"
key ctrl+r
sleep 2
STARTS+=("$(now)")

# Each key Orca hears adds to its log, pushing what is still buffered out.
for _ in $(seq 12); do
  xdotool key shift
  sleep 0.3
done
sleep 2

failures=0
for i in "${!NAMES[@]}"; do
  said=$(grep -a "SPEECH OUTPUT:" "$LOG" | awk -v from="${STARTS[$i]}" -v to="${STARTS[$((i + 1))]}" \
    '{ t = substr($1, 1, 15) } t >= from && t < to' | sed "s/^.*SPEECH OUTPUT: '//; s/' *{'established.*\$//")
  if grep -qF -- "${EXPECTED[$i]}" <<<"$said"; then
    echo "ok   ${NAMES[$i]}: Orca said \"$(grep -F -- "${EXPECTED[$i]}" <<<"$said" | head -1)\""
  else
    echo "FAIL ${NAMES[$i]}: Orca did not say \"${EXPECTED[$i]}\"; it said:"
    sed 's/^/       /' <<<"$said" | tail -8
    failures=$((failures + 1))
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed (CHECK_ORCA_KEEP=1 keeps Orca's log)"
  exit 1
fi
echo "all checks passed"
