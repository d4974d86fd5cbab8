#!/usr/bin/env bash
# Builds the debug-asan preset (AddressSanitizer and UndefinedBehaviorSanitizer) and runs every
# test under it. Leak detection is off: Mesa's driver keeps allocations of its own until exit.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/install-deps.sh"
cd "$here/.."
cmake --preset debug-asan
cmake --build --preset debug-asan -j"$(nproc)"
cd build-asan
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
bash "$here/with-display.sh" ctest --output-on-failure --timeout 600 -j"$(nproc)"
