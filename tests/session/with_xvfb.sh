#!/usr/bin/env bash
# Runs COMMAND on an X server of its own: Xvfb picks a free display number
# itself (-displayfd, which no other server can take at the same time), the
# command starts once the server accepts connections and still does a moment
# later, and the server is shut down and waited for before this script ends
# with the command's status.
# Usage: with_xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Starts a server and waits until it accepts connections. The server
# writes the number of the display it took on a pipe once it listens; it
# closes the pipe unwritten when it cannot start. A server that answers and
# then stops answering (another server on this machine, ending, can remove
# the socket of a display number it held a moment before) is ended, and
# the start is tried again on another number.
start_server() {
  rm -f "$work/display"
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  server=$!
  number=
  read -r -t 120 number <"$work/display" || true
  [ -n "$number" ] || fail "Xvfb did not start: $(tail -5 "$work/xvfb.log")"
  export DISPLAY=":$number"
  for _ in $(seq 1200); do
    xwininfo -root >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || fail "Xvfb ended: $(tail -5 "$work/xvfb.log")"
    sleep 0.1
  done
  sleep 0.2
  xwininfo -root >/dev/null 2>&1 && return 0
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=
  return 1
}
started=
for _ in 1 2 3 4 5; do
  if start_server; then
    started=yes
    break
  fi
done
[ -n "$started" ] || fail "Xvfb on $DISPLAY accepts no connection"

set +e
"$@"
status=$?
set -e
exit "$status"
