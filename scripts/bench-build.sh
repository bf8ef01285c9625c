# Sourced by the benchmark scripts: builds the Release folder they measure.
#
#   bench_build BUILD_DIR TARGET...
#
# An empty BUILD_DIR means build-bench in the project folder; a relative one
# is taken from where the script was called. Leaves the shell in the project
# folder and sets `build` to the folder's absolute path.
bench_build() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  build="$1"
  shift
  case "$build" in
    "") build="$root/build-bench" ;;
    /*) ;;
    *) build="$PWD/$build" ;;
  esac
  cd "$root"
  local generator=()
  [ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
  cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target "$@"
}
