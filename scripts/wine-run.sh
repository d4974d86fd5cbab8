#!/usr/bin/env bash
# Runs a program of the Windows build under Wine in a prefix made by scripts/wine-prefix.sh:
# CTest's emulator for the cross-built tests.
# Usage: scripts/wine-run.sh PREFIX PROGRAM [ARGUMENT...]
set -euo pipefail
export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
shift
exec /usr/lib/wine/wine64 "$@"
