#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (with Xvfb when there is
# no display).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/install-deps.sh"
bash "$here/build.sh"
cd "$here/../build"
bash "$here/with-display.sh" ctest --output-on-failure --timeout 300 -j"$(nproc)"
