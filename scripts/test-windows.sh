#!/usr/bin/env bash
# Builds the Windows edition's packages and runs its tests under Wine (with Xvfb when there is
# no display): the tests cross-built for Windows (ctest in build-windows/), then the installer
# and the zip played from this machine (label wine of the native build in build/, which also
# provides the data).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
cd "$root"
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8

start=$SECONDS
bash scripts/package-windows.sh
echo "== Windows packages: $((SECONDS - start)) s"

cmake --build build-windows --target velmora_windows_tests -j"$jobs"
bash scripts/wine-prefix.sh build-windows/wine-prefix
(cd build-windows && bash "$here/with-display.sh" ctest --output-on-failure --timeout 300 -j"$jobs")
echo "== Windows suites under Wine: $((SECONDS - start)) s"

cmake -S . -B build -DVELMORA_WINDOWS_BUILD_DIR="$root/build-windows" >/dev/null
cmake --build build --target velmora_wine_tests -j"$jobs"
(cd build && ctest -L wine --output-on-failure --timeout 900 -j"$jobs")
echo "== Wine tests of the packages: $((SECONDS - start)) s"
