#!/usr/bin/env bash
# Prepares a Debian 12 machine and builds the project.
#
#   bash tools/setup.sh [BUILD_DIR] [CMAKE_OPTION ...]
#   bash tools/setup.sh --install-only
#
# Installs the Debian packages that are missing (as root, or through sudo),
# configures BUILD_DIR (default: build) and builds everything in it; with
# --install-only it installs the packages and stops there.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
install_only=false
if [ "${1:-}" = --install-only ]; then
  install_only=true
  shift
fi
build=${1:-$root/build}
[ $# -gt 0 ] && shift

# Compiler and build tools; GTK 3, cairo and Pango, Xlib and its extensions
# (the window copies its changes through shared memory); the metric-compatible
# Liberation faces, the symbol font of fonts-urw-base35 (the Symbol face)
# and DejaVu (signs the other faces lack);
# GoogleTest; Xvfb, xdpyinfo (x11-utils), xdotool and imagemagick for the
# GUI tests, and openbox, xprop, xwininfo (x11-utils) and setxkbmap
# (x11-xkb-utils) for those under a window manager; clang-format for the
# format check (tools/format.sh --check) that the CI runs first; hunspell
# and its Russian dictionary (hunspell-ru) for the spelling check
# (tools/spelling.sh) that the CI runs on the plain build.
packages=(
  cmake g++ make pkg-config clang-format
  libgtk-3-dev libpango1.0-dev libcairo2-dev libx11-dev libxext-dev
  fonts-liberation2 fonts-urw-base35 fonts-dejavu-core
  libgtest-dev
  xvfb xdotool imagemagick
  openbox x11-utils x11-xkb-utils
  hunspell hunspell-ru
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q </dev/null
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
fi
if $install_only; then
  exit 0
fi

# Without a build type of its own the build is the one users run: optimised as
# far as the compiler goes (-O3, measured a quarter to a half faster than
# -O2 on the bench's steps and screens) and with debug information kept.
# Options that name no build type (-DMORLIN_WERROR=ON) keep that default.
case " $* " in
  *" -DCMAKE_BUILD_TYPE="*) ;;
  *) set -- -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O3 -g -DNDEBUG" \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O3 -g -DNDEBUG" "$@" ;;
esac
cmake -S "$root" -B "$build" "$@"
cmake --build "$build" -j"$(nproc)"
