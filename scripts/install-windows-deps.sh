#!/usr/bin/env bash
# Installs the Debian 12 packages that cross-building, packaging and testing the Windows
# edition need on top of the Linux ones (scripts/install-deps.sh): MinGW-w64, NSIS, Wine, and
# dpkg-dev for unpacking the dependencies' Debian source packages. Only what is missing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/install-deps.sh"

packages=(g++-mingw-w64-x86-64-posix nsis wine wine64 dpkg-dev)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
