#!/usr/bin/env bash
# Starts PROGRAM as the desktop menu does (--user-data) on Qt's offscreen
# platform, in the empty folder RUN_DIR, with the XDG data home DATA_HOME.
# Succeeds when the window stays up, its data folder appears in the data
# home, and nothing is written to the working directory.
# Usage: start_window.sh PROGRAM RUN_DIR DATA_HOME
set -euo pipefail
program=$1 run_dir=$2 data_home=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$run_dir"
(cd "$run_dir" && QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$data_home" exec "$program" --user-data) &
window=$!
for _ in $(seq 100); do
  [ -d "$data_home/mirvane/data" ] && break
  sleep 0.1
done
sleep 0.5
kill -0 "$window" 2>/dev/null || fail "the window did not stay open"
kill "$window"
wait "$window" 2>/dev/null || true
[ -d "$data_home/mirvane/data" ] || fail "no data folder in the XDG data home"
[ -z "$(ls -A "$run_dir")" ] || fail "the window wrote into its working directory"
