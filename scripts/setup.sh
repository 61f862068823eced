#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the program needs.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-qpa-plugins qt6-l10n-tools
  libgl-dev libglx-dev libxkbcommon-dev libxcb1-dev
  libsqlite3-dev sqlite3 zlib1g-dev libzip-dev libasound2-dev
  libgtest-dev libgmock-dev
  clang libclang-rt-14-dev llvm-14
  fonts-dejavu-core fonts-nanum adwaita-icon-theme
  dbus
  pkexec polkitd libxml2-utils
  xvfb openbox xdotool xclip x11-utils imagemagick p7zip-full
  qt6-translations-l10n
  desktop-file-utils appstream man-db file dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
