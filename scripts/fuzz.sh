#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a while. New inputs go to a
# scratch folder; an input that makes a target fail is kept in
# fuzz/regressions/<target>/, which every build replays from then on.
#   scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${FUZZ_BUILD:-build-fuzz}

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMIRVANE_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
targets=$(grep -E '^[a-z_]+$' fuzz/targets.txt)
for target in $targets; do
  mkdir -p "$scratch/$target"
  echo "== fuzzing $target for ${seconds}s"
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="fuzz/regressions/$target/" "$scratch/$target" "fuzz/corpus/$target" \
      2>"$scratch/$target.log"; then
    tail -n 40 "$scratch/$target.log"
    echo "fuzz_$target failed; the input is kept in fuzz/regressions/$target/"
    status=1
  else
    grep -E 'stat::number_of_executed_units|Done' "$scratch/$target.log" | tail -n 2
  fi
done
exit $status
