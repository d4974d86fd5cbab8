#!/usr/bin/env bash
# Soak: plays the sanitizer build of the game for SECONDS with random input from SEED on a
# private Xvfb display in a temporary HOME, restarting it now and then, and prints what it
# played and found. Builds the debug-asan preset first when needed. Exits non-zero on any
# fault (a crash, a sanitizer report, an unclean end, a settings file that does not load
# again, an error line in a log, a log that grows out of bounds).
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 SECONDS SEED" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/.."
if [ ! -f build-asan/CMakeCache.txt ]; then
  cmake --preset debug-asan
fi
cmake --build --preset debug-asan --target velmora -j"$(nproc)"
exec python3 "$here/soak_driver.py" --seconds "$1" --seed "$2" --game build-asan/velmora
