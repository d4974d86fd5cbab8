#!/usr/bin/env bash
# Installs what is missing, builds the browser edition and runs its tests in headless Chromium
# (tests/web/, node's test runner), with the desktop build beside it for the test that compares
# the two editions' main menus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh --tests
cmake --build build --target velmora -j"$(nproc)"
cd tests/web
node --test
