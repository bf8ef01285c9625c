#!/usr/bin/env bash
# Installs the Debian packages Mirvane needs, and the German locale the
# number-text tests switch to. Only what is missing is installed; run it as
# often as you like.
#
#   (none)   everything to build, test and package: what `make test` needs
#   --run    only what building and running `mirvane` and `mirvane-window`
#            needs: what `make run` needs; no test tool and no locale
#   --orca   also the screen reader and what scripts/check-orca.sh needs to
#            run it on Xvfb; `make test` never asks for these.
#   --window-manager
#            also a small window manager and a way to press keys on an X
#            display, to look at the windows on Xvfb as a desktop frames
#            and places them (where a tool window opens at a large scale,
#            for one).
set -euo pipefail

RUN_ONLY=0
WITH_ORCA=0
WITH_WINDOW_MANAGER=0
for arg in "$@"; do
  case "$arg" in
    --run) RUN_ONLY=1 ;;
    --orca) WITH_ORCA=1 ;;
    --window-manager) WITH_WINDOW_MANAGER=1 ;;
    *) echo "usage: $0 [--run] [--orca] [--window-manager]" >&2; exit 2 ;;
  esac
done

# Building the two programs (the top CMakeLists.txt and src/): the compiler,
# CMake and Ninja; Qt's widgets with its tools (moc, rcc); the Linguist tools
# that compile the translations; and, to draw the artwork at build time on
# Qt's offscreen platform, Qt's SVG plugin, which the window also draws with
# at the scales not prepared. Running the window: Qt's platform plugins
# (xcb, offscreen; with qt6-base-dev), Wayland's, and Qt's own translations,
# as the package recommends them.
RUN_PACKAGES=(
  build-essential
  cmake
  ninja-build
  pkg-config          # Qt's CMake files look some of their dependencies up with it
  qt6-base-dev
  libqt6svg6          # the SVG image plugin that draws the artwork
  qt6-base-dev-tools
  libgl-dev
  qt6-tools-dev       # Qt6::LinguistTools for CMake: the translations built
  qt6-l10n-tools      # lupdate and lrelease
  qt6-wayland         # Qt's Wayland plugin, which the package recommends
  qt6-translations-l10n  # Qt's own translations of its standard texts
)

# The suite, the fuzzers, the house style, the benchmarks and the packaging
# checks.
TEST_PACKAGES=(
  qt6-base-private-dev  # Qt6::GuiPrivate for the GUI tests
  libgtest-dev
  locales
  xvfb
  xauth
  x11-utils
  clang
  libclang-rt-14-dev
  clang-format-14     # the house style (make format, make format-check)
  time
  desktop-file-utils
  appstream
  dpkg-dev
  file
  lintian
  man-db
  hyperfine
  units
  weston              # a Wayland compositor to test the window on, headless
)

PACKAGES=("${RUN_PACKAGES[@]}")
if [ "$RUN_ONLY" -eq 0 ]; then
  PACKAGES+=("${TEST_PACKAGES[@]}")
fi

# The screen reader, its speech service, the accessibility bus and a way to
# press keys on an X display.
if [ "$WITH_ORCA" -eq 1 ]; then
  PACKAGES+=(
    orca
    speech-dispatcher
    at-spi2-core
    dbus
    xdotool
  )
fi

if [ "$WITH_WINDOW_MANAGER" -eq 1 ]; then
  PACKAGES+=(
    openbox
    xdotool
  )
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  SUDO=(sudo)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -q
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# A locale whose decimal separator is a comma, for the locale-independence tests.
if [ "$RUN_ONLY" -eq 0 ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  "${SUDO[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
