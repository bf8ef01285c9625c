#!/usr/bin/env bash
# Installed into a temporary folder, the window finds its translations in the
# data folder: started as `LANGUAGE=de mirvane`, it loads the installed
# German one (and Qt's own German, where Qt's translations are installed);
# started in English, it loads none.
# Usage: installed_translations_test.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$(realpath "$0")")/../session/window_test_lib.sh"
stage=$(mktemp -d)
window=
cleanup() {
  [ -z "$window" ] || { kill -KILL "$window" 2>/dev/null || true; wait "$window" 2>/dev/null || true; }
  rm -rf "$stage"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

# Starts the installed program in the language settings given, on Qt's
# offscreen platform, and prints the translations it loaded once its window
# is up (its data folder made), then ends it.
loaded() {
  rm -rf "$stage/home" "$stage/err" && mkdir -p "$stage/run"
  (cd "$stage/run" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" QT_QPA_PLATFORM=offscreen \
     XDG_DATA_HOME="$stage/home" QT_LOGGING_RULES=mirvane.translations.info=true \
     "$stage/usr/bin/mirvane" --user-data 2>"$stage/err") &
  window=$!
  up_or_gone() { [ -d "$stage/home/mirvane/data" ] || ! kill -0 "$window" 2>/dev/null; }
  wait_until 120 up_or_gone || fail "$*: the window did not come up: $(cat "$stage/err")"
  kill -0 "$window" 2>/dev/null || fail "$*: the window ended: $(cat "$stage/err")"
  kill -TERM "$window"
  wait "$window" || fail "$*: the window did not close on SIGTERM: $(cat "$stage/err")"
  window=
  sed -n 's/^mirvane\.translations: //p' "$stage/err"
}

out=$(loaded LANGUAGE=de LANG=C.UTF-8)
grep -qx "loaded /usr/share/mirvane/translations/mirvane_de.qm" <<<"${out//$stage/}" \
  || fail "LANGUAGE=de: the installed German translation was not loaded: $out"
qt_german="$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)/qtbase_de.qm"
if [ -f "$qt_german" ]; then
  grep -qx "loaded $qt_german" <<<"$out" || fail "LANGUAGE=de: Qt's own German was not loaded: $out"
fi
out=$(loaded LANG=fr_FR.UTF-8)
grep -qx "loaded /usr/share/mirvane/translations/mirvane_fr.qm" <<<"${out//$stage/}" \
  || fail "LANG=fr_FR.UTF-8: the installed French translation was not loaded: $out"
out=$(loaded LANG=en_US.UTF-8 LANGUAGE=en:de)
[ -z "$out" ] || fail "in English a translation was loaded: $out"
echo "installed translations OK"
