#!/usr/bin/env bash
# Makes a Wine prefix for the Windows edition's tests, playing Windows 10 as a player's system
# does (Debian's Wine makes prefixes that play Windows 7), unless it is there already, and
# without Wine's crash dialog. The session that made it is waited out, so that the next
# program starts one with the display it is given.
# Usage: scripts/wine-prefix.sh FOLDER
set -euo pipefail
prefix="$(mkdir -p "$1" && cd "$1" && pwd)"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$prefix/.velmora-ready" ]; then
  /usr/lib/wine/wine64 wineboot --init 2>/dev/null
  /usr/lib/wine/wine64 winecfg -v win10 2>/dev/null
  touch "$prefix/.velmora-ready"
fi
# A program that crashes ends, instead of waiting in Wine's crash dialog for a click that
# never comes.
/usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
/usr/lib/wine/wineserver -w
