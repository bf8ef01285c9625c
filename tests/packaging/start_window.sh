#!/usr/bin/env bash
# Starts PROGRAM as the desktop menu does (--user-data) on Qt's offscreen
# platform, in the empty folder RUN_DIR, with the XDG data home DATA_HOME.
# Succeeds when the window comes up and keeps its data folder in the data
# home: once that folder is there, SIGTERM closes the window as its close box
# does, status 0, and the options it saves are in that folder. Nothing is
# written to the working directory.
# Usage: start_window.sh PROGRAM RUN_DIR DATA_HOME
set -euo pipefail
program=$1 run_dir=$2 data_home=$3
source "$(dirname "$(realpath "$0")")/../session/window_test_lib.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$run_dir"
err=$(mktemp)
trap 'rm -f "$err"' EXIT
(cd "$run_dir" && QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$data_home" exec "$program" --user-data 2>"$err") &
window=$!
folder_or_gone() { [ -d "$data_home/mirvane/data" ] || ! kill -0 "$window" 2>/dev/null; }
wait_until 120 folder_or_gone || { kill -KILL "$window"; fail "no data folder in the XDG data home after 120 seconds"; }
kill -TERM "$window" 2>/dev/null || true
set +e
wait "$window"
status=$?
set -e
[ "$status" = 0 ] || fail "the window did not stay open and close on SIGTERM: status $status: $(cat "$err")"
[ -d "$data_home/mirvane/data" ] || fail "no data folder in the XDG data home"
[ -s "$data_home/mirvane/data/config.qd" ] || fail "the window kept no options in the XDG data home"
[ -z "$(ls -A "$run_dir")" ] || fail "the window wrote into its working directory"
