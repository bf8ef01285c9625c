#!/usr/bin/env bash
# `make run` on a machine without GoogleTest: a fresh build folder configures
# without it, holds no test, and the two programs' build runs no test, fuzz
# or GoogleTest step but does compile the translations and draw the artwork.
# The same folder, configured with MIRVANE_TESTS=ON once GoogleTest is there
# (`make test`), gains the tests, and the programs' build still needs none.
# Usage: programs_alone_test.sh CMAKE SOURCE_DIR
set -euo pipefail
cmake=$1
source_dir=$2
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The programs' build steps as ninja would run them, checked for what they
# must and must not hold.
check_programs_build() {
  local when=$1 commands
  commands=$(ninja -C "$build" -t commands mirvane mirvane-window)
  for needed in lrelease render_artwork; do
    grep -q "$needed" <<<"$commands" || fail "$when: the programs' build has no $needed step"
  done
  if grep -E 'gtest|fuzz_|/tests/' <<<"$commands"; then
    fail "$when: the programs' build runs the steps above, of the tests"
  fi
}

configured=$("$cmake" -S "$source_dir" -B "$build" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON 2>&1) ||
  fail "without GoogleTest, the build does not configure: $(tail -n 15 <<<"$configured")"
grep -q "GoogleTest not found: building without the tests" <<<"$configured" ||
  fail "without GoogleTest, configuring does not say the tests are left out"
tests=$(cd "$build" && ctest -N | tail -1)
[ "$tests" = "Total Tests: 0" ] || fail "without GoogleTest, the folder holds tests: $tests"
check_programs_build "without GoogleTest"

"$cmake" -S "$source_dir" -B "$build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=OFF -DMIRVANE_TESTS=ON >/dev/null ||
  fail "with MIRVANE_TESTS=ON, the same folder does not configure"
tests=$(cd "$build" && ctest -N | tail -1)
[ "$tests" != "Total Tests: 0" ] || fail "with MIRVANE_TESTS=ON, the same folder holds no test"
check_programs_build "with the tests"
echo "the programs build alone, and the folder gains the tests ($tests)"
