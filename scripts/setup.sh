#!/usr/bin/env bash
# Installs what building, running and testing Skladovka needs on Debian 12.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-tools-dev qt6-l10n-tools libgl-dev
  libsqlcipher-dev sqlcipher libssl-dev nettle-dev
  fonts-liberation
  libbenchmark-dev zlib1g-dev
  poppler-utils qpdf xvfb xauth imagemagick
  libxlsxwriter-dev python3-openpyxl libzip-dev
  desktop-file-utils appstream lintian mandoc man-db dpkg-dev librsvg2-bin xdotool strace
  qt6-charts-dev libqt6opengl6-dev
  qt6-httpserver-dev qt6-websockets-dev libqrencode-dev libssl-dev chromium chromium-driver python3-selenium
  clang libclang-rt-14-dev
  mdbtools mdbtools-dev python3
  locales
  qtkeychain-qt6-dev libsecret-1-0 gnome-keyring dbus dbus-x11
)
# Node.js runs mdb-reader, the second reader of the Jet test files.
command -v node >/dev/null 2>&1 || packages+=(nodejs)

install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -ne 0 ] || return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
install "${packages[@]}"

# The program and its tests run where its users are: on a Slovak (and a Czech) desktop. A
# fresh Debian has neither locale generated; the names stay in /etc/locale.gen, so a later
# locale-gen (as an upgrade of glibc runs it) keeps them.
generate_locales() {
  local sudo="" missing=0 name pattern
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  for name in "$@"; do
    # locale -a lists sk_SK.UTF-8 as sk_SK.utf8.
    locale -a 2>/dev/null | grep -qx "${name%.UTF-8}.utf8" && continue
    missing=1
    pattern="${name%.UTF-8}\.UTF-8 UTF-8"
    if grep -q "^# *$pattern" /etc/locale.gen 2>/dev/null; then
      $sudo sed -i "s/^# *\($pattern\)/\1/" /etc/locale.gen
    elif ! grep -q "^$pattern" /etc/locale.gen 2>/dev/null; then
      echo "$name UTF-8" | $sudo tee -a /etc/locale.gen > /dev/null
    fi
  done
  [ $missing -eq 0 ] || $sudo locale-gen > /dev/null
}
generate_locales sk_SK.UTF-8 cs_CZ.UTF-8
# Debian's Node.js comes without npm; a Node.js that brings its own (and conflicts with Debian's
# npm) needs none.
command -v npm >/dev/null 2>&1 || install npm

# mdb-reader at the version of tests/jet/package-lock.json.
jet="$(cd "$(dirname "$0")/../tests/jet" && pwd)"
if [ ! -f "$jet/node_modules/mdb-reader/package.json" ]; then
  npm ci --prefix "$jet" --no-audit --no-fund --silent
fi
