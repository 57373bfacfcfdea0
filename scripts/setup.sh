#!/usr/bin/env bash
# Installs what building, running and testing Skladovka needs on Debian 12.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libsqlcipher-dev sqlcipher
  fonts-liberation
  libbenchmark-dev
  poppler-utils xvfb xauth imagemagick
  libxlsxwriter-dev python3-openpyxl
  desktop-file-utils appstream lintian mandoc man-db dpkg-dev librsvg2-bin xdotool strace
  qt6-charts-dev libqt6opengl6-dev
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
