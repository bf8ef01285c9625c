#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the installed tree:
# exactly the expected files, a desktop entry and metainfo that validate and
# name each other, the icon, and a program that runs from there.
# Usage: install_tree_test.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 app_id=$2 version=$3

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }

expected=$(printf '%s\n' \
  "usr/bin/mirvane" \
  "usr/libexec/mirvane/mirvane-window" \
  "usr/share/applications/$app_id.desktop" \
  "usr/share/bash-completion/completions/mirvane" \
  "usr/share/doc/mirvane/changelog.gz" \
  "usr/share/doc/mirvane/copyright" \
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
  "usr/share/man/man1/mirvane.1.gz" \
  "usr/share/mirvane/translations/mirvane_de.qm" \
  "usr/share/mirvane/translations/mirvane_es.qm" \
  "usr/share/mirvane/translations/mirvane_fr.qm" \
  "usr/share/metainfo/$app_id.metainfo.xml" | sort)
# `mirvane` linked whole comes with the override of the one lintian remark
# such a program draws.
if ! grep -q '(NEEDED)' <<<"$(readelf -d "$build/mirvane")"; then
  expected=$(printf '%s\n' "$expected" "usr/share/lintian/overrides/mirvane" | sort)
fi
actual=$(cd "$stage" && find . -type f | sed 's|^\./||' | sort)
[ "$actual" = "$expected" ] || fail "installed files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$actual") || true)"
[ -x "$stage/usr/bin/mirvane" ] || fail "the program is not executable"
[ -x "$stage/usr/libexec/mirvane/mirvane-window" ] || fail "the window program is not executable"
# The manual page reads without a complaint from man, and names every option.
page=$(MANWIDTH=80 man --warnings -l "$stage/usr/share/man/man1/mirvane.1.gz" 2>"$stage/man.err") || fail "man cannot read the page"
[ ! -s "$stage/man.err" ] || fail "man: $(cat "$stage/man.err")"
for option in --convert --batch --list --places --user-data --help --version; do
  grep -q -- "$option" <<<"$page" || fail "the manual page does not name $option"
done

desktop="$stage/usr/share/applications/$app_id.desktop"
metainfo="$stage/usr/share/metainfo/$app_id.metainfo.xml"
icon="$stage/usr/share/icons/hicolor/scalable/apps/$app_id.svg"

# desktop-file-validate exits 0 on warnings and hints; any remark fails here.
remarks=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $remarks"
[ -z "$remarks" ] || fail "desktop-file-validate: $remarks"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate refused the metainfo"

# The three name each other, and the menu starts the program with its own data folder.
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
grep -qx "Exec=mirvane --user-data" "$desktop" || fail "the desktop entry does not start mirvane --user-data"
# A dock groups the window with its launcher by the window's X11 class.
grep -qx "StartupWMClass=Mirvane" "$desktop" || fail "the desktop entry names no StartupWMClass=Mirvane"
# The licence the copyright file states: the maker's own terms.
grep -q "<project_license>LicenseRef-proprietary</project_license>" "$metainfo" || fail "the metainfo names no project licence"
grep -q "All rights reserved" "$stage/usr/share/doc/mirvane/copyright" || fail "the copyright file no longer reserves all rights"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
  || fail "the metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q "<caption>.\+</caption>" "$metainfo" || fail "the metainfo's screenshot has no caption"
# Every language the window speaks names and describes the program in the
# menu and the software centre too.
for ts in "$(dirname "$0")"/../../translations/mirvane_*.ts; do
  language=$(basename "$ts" .ts); language=${language#mirvane_}
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "the desktop entry has no $key[$language]"
  done
  for element in name summary; do
    grep -q "<$element xml:lang=\"$language\">.\+</$element>" "$metainfo" \
      || fail "the metainfo has no $element in $language"
  done
done
grep -q "<svg" "$icon" || fail "the icon is not an SVG image"
cmp -s "$icon" "$(dirname "$0")/../../res/mirvane.svg" || fail "the icon is not the program's icon"

# The installed program runs without a display.
out=$(cd "$stage" && env -u DISPLAY -u WAYLAND_DISPLAY "$stage/usr/bin/mirvane" --version)
[ "$out" = "Mirvane $version" ] || fail "--version printed: $out"
out=$(cd "$stage" && env -u DISPLAY -u WAYLAND_DISPLAY "$stage/usr/bin/mirvane" --convert 10 Pounds Kilograms)
[ "$out" = "4.54" ] || fail "--convert printed: $out"
[ ! -e "$stage/data" ] || fail "the command line created a data folder"

# Started as the desktop menu starts it, the window comes up and keeps its
# data in the XDG data home.
bash "$(dirname "$0")/start_window.sh" "$stage/usr/bin/mirvane" "$stage/run" "$stage/home/.local/share"
echo "installed tree OK"
