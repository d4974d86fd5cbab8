#!/usr/bin/env bash
# Builds the Windows edition on Debian 12 and writes its two packages:
# build-windows/Velmora-<version>-win64.zip and build-windows/Velmora-<version>-win64-setup.exe.
# Installs what is missing, cross-builds the libraries from Debian's sources, takes the game's
# data from the native build in build/ (generating it there first when needed) and packs with
# CPack (ZIP and NSIS).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8

bash scripts/install-windows-deps.sh
bash scripts/windows-deps.sh build-windows

# The data generator is a program of this machine: its output is what Windows gets.
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target velmora_data velmora_icons -j"$jobs"

cmake --preset windows >/dev/null
cmake --build build-windows --target velmora_installed_files -j"$jobs"
(cd build-windows && cpack -G "ZIP;NSIS")
ls -l build-windows/Velmora-*-win64.zip build-windows/Velmora-*-win64-setup.exe
