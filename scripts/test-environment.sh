#!/usr/bin/env bash
# Prints, on one line, the versions of what the tests of the real window
# stand on: Qt, Mesa, weston, Xvfb and the compiler.
set -uo pipefail
package() {  # the installed version of the Debian package $1
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo "not installed"
}
compiler=$(c++ --version 2>/dev/null | head -1)
echo "Test environment: Qt $(package libqt6core6), Mesa $(package libgl1-mesa-dri)," \
     "weston $(package weston), Xvfb $(package xvfb), ${compiler:-no C++ compiler}," \
     "$(. /etc/os-release 2>/dev/null && echo "${PRETTY_NAME:-}")"
