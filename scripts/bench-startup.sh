#!/usr/bin/env bash
# Start-up benchmark: how fast Mirvane shows its window and how much memory it
# takes, next to a bare Qt dialog built with the same toolchain
# (bench/bare_dialog.cpp).
#
#   scripts/bench-startup.sh [--check] [-v] [-n RUNS] [BUILD_DIR]
#
# Builds the Release build folder (default build-bench), then starts the bare
# dialog and build-bench/mirvane alternately RUNS times (default 15), each in a
# fresh temporary working directory with an empty data/ folder. For every
# start it takes the time from process start to the first mapped window (seen
# from X events) and the peak memory (VmHWM, read once the window is shown and
# the program has settled for 300 ms), then kills the program. It prints the
# medians and the program's ratios to the bare dialog. Without a DISPLAY it
# runs everything on its own Xvfb server.
#
# -v prints every run. Exit code 0; with --check, non-zero when the start-up
# ratio is over 1.25 or the memory ratio over 1.10.
set -euo pipefail

usage() {
  echo "usage: scripts/bench-startup.sh [--check] [-v] [-n RUNS] [BUILD_DIR]" >&2
  exit 2
}

check=()
verbose=()
runs=15
build=""
while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=(--check) ;;
    -v | --verbose) verbose=(--verbose) ;;
    -n | --runs)
      [ $# -ge 2 ] && [[ "$2" =~ ^[1-9][0-9]*$ ]] || usage
      runs="$2"
      shift
      ;;
    -h | --help) usage ;;
    -*) usage ;;
    *) build="$1" ;;
  esac
  shift
done

# shellcheck source=scripts/bench-build.sh
source "$(dirname "$0")/bench-build.sh"
bench_build "$build" mirvane mirvane-window mirvane_bare_dialog

xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  [ -z "${fdfile:-}" ] || rm -f "$fdfile"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  # Xvfb picks a free display number itself and writes it to the given fd.
  fdfile="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$fdfile" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "bench: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
  done
  [ -s "$fdfile" ] || { echo "bench: Xvfb gave no display number" >&2; exit 1; }
  export DISPLAY=":$(tr -d '[:space:]' <"$fdfile")"
  echo "Running on Xvfb, display $DISPLAY"
fi

python3 scripts/bench_startup.py \
  --bare "$build/bench/mirvane_bare_dialog" \
  --program "$build/src/app/mirvane" \
  --runs "$runs" "${check[@]}" "${verbose[@]}"
