# What the tests of the real window share; sourced, not run.

# wait_until SECONDS COMMAND [ARGUMENT...]: runs COMMAND every tenth of a
# second until it succeeds, and fails once SECONDS have gone by without.
# The bounds given are generous: a window under the sanitizers, on a machine
# running other tests beside, may take many seconds to show.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# sanitizer_runtime PROGRAM: the AddressSanitizer runtime PROGRAM is linked
# with, or nothing for a build without the sanitizers.
sanitizer_runtime() {
  ldd "$1" 2>/dev/null | awk '$1 ~ /^libasan\.so/ { print $3; exit }'
}

# graphics_drivers PID: the graphics drivers the running process PID has
# loaded (Mesa's DRI drivers on a machine without a GPU, another driver on
# one with), as its maps name them.
graphics_drivers() {
  awk '$6 ~ /\/dri\/[^\/]*\.so$/ { print $6 }' "/proc/$1/maps" 2>/dev/null | sort -u | paste -sd ' '
}

# leak_check_preload PROGRAM PID: what LD_PRELOAD must hold for a run of the
# sanitized window that shows as the process PID has shown. The graphics
# driver is loaded by the window system's client library, and its memory is
# left to the process's end; it unloads the driver at exit, before the leak
# report, which then cannot name the module that made those allocations,
# and no suppression can match them. Loaded before the program starts, the
# driver stays mapped to the end: what it still points to is reachable, and
# what it has lost is reported in its name, which tests/lsan.supp suppresses
# as the system's. The sanitizer runtime has to come first. Leak detection
# stays on for everything else, the program's own code above all.
leak_check_preload() {
  local runtime drivers
  runtime=$(sanitizer_runtime "$1")
  drivers=$(graphics_drivers "$2")
  [ -n "$runtime" ] && [ -n "$drivers" ] && echo "$runtime $drivers" || true
}

# probe_leak_check_preload: sets preload to what LD_PRELOAD must hold for the
# test's runs of the window. Under the sanitizers, a first run, through the
# test's own show_window (which sets window to the process), shows what the
# window loads; it is killed, so it reports nothing. Elsewhere nothing.
probe_leak_check_preload() {
  preload=
  [ -n "$(sanitizer_runtime "$program")" ] || return 0
  show_window
  preload=$(leak_check_preload "$program" "$window")
  kill -KILL "$window" 2>/dev/null || true
  wait "$window" 2>/dev/null || true
  window=
}
