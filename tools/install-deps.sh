#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing.
set -euo pipefail

packages=(
  cmake make g++ pkg-config libsleef-dev libcerf-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev libgl-dev qt6-translations-l10n
  libqcustomplot-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  xvfb xdotool x11-utils imagemagick openbox libxcb1-dev libxdamage-dev libxtst-dev
  qemu-user
  desktop-file-utils appstream dpkg-dev file
  clang libclang-rt-14-dev
  locales
  weston qt6-wayland dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 python3-pyatspi
  qt6-l10n-tools qt6-tools-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

need_root() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "$1; run as root or install them by hand." >&2
    exit 1
  fi
}

if [ ${#missing[@]} -gt 0 ]; then
  need_root "Missing packages: ${missing[*]}"
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The Czech locale: the program's decimal comma, and the tests that check that the program's
# number texts ignore the C library's locale.
if ! locale -a 2> /dev/null | grep -qi '^cs_CZ\.utf-\?8$'; then
  need_root "The locale cs_CZ.UTF-8 is missing"
  localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8
fi
