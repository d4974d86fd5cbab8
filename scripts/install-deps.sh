#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing the game need, and only
# those that are missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config python3-glad
  libglfw3-dev libx11-dev libsdl2-dev libsdl2-mixer-dev liblodepng-dev
  libcairo2-dev libfreetype-dev libpng-dev fonts-dejavu-core libvorbis-dev
  libgtest-dev xvfb x11-utils xdotool imagemagick libgl1-mesa-dri
  desktop-file-utils appstream clang-format-14
)

bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"
