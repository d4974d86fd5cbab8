#!/usr/bin/env bash
# Photographs the desktop build's settled main menu for the browser test that compares the two:
# the game fullscreen on a private 1920 × 1080 Xvfb with a temporary HOME, its wall clock held
# at the given moment (faketime; the monotonic clock that paces the game runs on) so that its
# random draws match a browser whose clock is held there too, the pointer at the given screen
# pixel from the start, and the screen taken once two pictures in a row are the same. SIGTERM
# then ends the game as its close button would.
# Usage: tests/web/desktop-main-menu.sh OUT.png "YYYY-MM-DD hh:mm:ss" POINTER_X POINTER_Y
set -euo pipefail
out="$1" start="$2" pointerX="$3" pointerY="$4"
root="$(cd "$(dirname "$0")/../.." && pwd)"
game="$root/build/velmora"
[ -x "$game" ] || { echo "No desktop build: $game (bash scripts/build.sh)" >&2; exit 2; }

work="$(mktemp -d)"
xvfb="" player=""
cleanup() {
  if [ -n "$player" ]; then
    # faketime runs the game as its child and passes no signal on: the game itself is ended,
    # and waited for, before its folder goes.
    children="$(pgrep -P "$player" || true)"
    kill $children "$player" 2>/dev/null || true
    for child in $children; do
      while kill -0 "$child" 2>/dev/null; do sleep 0.05; done
    done
    wait "$player" 2>/dev/null || true
  fi
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for number in $(seq 150 200); do
  [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || break
done
Xvfb ":$number" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$number"
for _ in $(seq 1 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool mousemove "$pointerX" "$pointerY"

mkdir -p "$work/home"
HOME="$work/home" SDL_AUDIODRIVER=dummy TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 \
  faketime -f "$start" "$game" >/dev/null 2>&1 &
player=$!
log="$work/home/Documents/Velmora/Logs/Log Newest.log"
for _ in $(seq 1 600); do
  grep -qs 'Finished transitioning in for Scene "Main Menu"' "$log" && break
  sleep 0.1
done
grep -qs 'Finished transitioning in for Scene "Main Menu"' "$log" || { echo "The desktop game did not reach the main menu" >&2; exit 1; }

import -window root "$work/last.png"
for _ in $(seq 1 80); do
  sleep 0.25
  import -window root "$work/next.png"
  if cmp -s "$work/last.png" "$work/next.png"; then
    cp "$work/next.png" "$out"
    exit 0
  fi
  mv "$work/next.png" "$work/last.png"
done
echo "The desktop main menu did not settle" >&2
exit 1
