#!/usr/bin/env bash
# The bash completion, sourced as bash-completion loads it and driven the
# way bash drives it (COMP_WORDS, COMP_CWORD, then the function), against
# the real program in a folder with custom units of its own.
# Usage: completion_test.sh PROGRAM COMPLETION_SCRIPT
set -euo pipefail
program=$(realpath "$1")
script=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir data
printf 'Mirvane\r\nFurlongs Meters 201.168\r\nWeird$name Meters 2' >data/custom.qd
fail() { echo "FAIL: $*" >&2; exit 1; }

# shellcheck source=/dev/null
source "$script"
complete -p mirvane | grep -q -- '-F _mirvane' || fail "mirvane's completion is not registered"

# complete WORD... : the offers for the last word, one a line.
complete_words() {
  COMP_WORDS=("$program" "$@")
  COMP_CWORD=$(($# ))
  COMPREPLY=()
  _mirvane
  printf '%s\n' "${COMPREPLY[@]}"
}
offers() { local got; got=$(complete_words "${@:2}"); grep -qxF -- "$1" <<<"$got" || fail "no $1 for: ${*:2}"$'\n'"$got"; }
no_offer() { local got; got=$(complete_words "${@:2}"); ! grep -qxF -- "$1" <<<"$got" || fail "$1 offered for: ${*:2}"; }

# Unit names after --convert VALUE, quoted where they hold blanks.
offers '"Pounds per sq in"' --convert 1 ""
offers 'Pounds' --convert 1 Poun
offers '"Pounds per sq in"' --convert 1 Poun
no_offer 'Kilograms' --convert 1 Poun
offers '"Pounds per sq in"' --convert 1 '"Pounds p'
offers 'Kilograms' --convert 1 Pounds Kilo
offers 'Kilograms' --convert -40 Pounds Kilo
offers 'kg' --convert 1 lb k
offers '"Meters per sec."' --convert 1 c "Meters per s"
# The user's own units, quoted where the shell would otherwise read them.
offers 'Furlongs' --convert 1 Fur
offers '"Weird\$name"' --convert 1 Weird
# Nothing for the value, nor after the target.
[ -z "$(complete_words --convert "")" ] || fail "offers for the value"
[ -z "$(complete_words --convert 1 Feet Inches "")" ] || fail "offers after the target"
# Categories after --list, options after a dash.
offers '"*Custom*"' --list ""
offers 'Speed' --list Sp
offers '--convert' --con
offers '--batch' --user-data --b
offers '4' --convert 1 Feet Inches --places ""
echo "completion OK"
