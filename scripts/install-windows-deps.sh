#!/usr/bin/env bash
# Installs the Debian 12 packages that cross-building, packaging and testing the Windows
# edition need on top of the Linux ones (scripts/install-deps.sh): MinGW-w64, NSIS, Wine, and
# dpkg-dev for unpacking the dependencies' Debian source packages. Only what is missing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/install-deps.sh"

packages=(g++-mingw-w64-x86-64-posix nsis wine wine64 dpkg-dev)
bash "$here/install-missing.sh" "${packages[@]}"
