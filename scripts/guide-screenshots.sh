#!/usr/bin/env bash
# Makes the guide's three screenshots from the game itself: starts the built game on a private
# Xvfb with a temporary HOME (Moderate 1, which runs no tutorial, on the map "Beginner 3"),
# photographs the star map of a new game, a round being ordered (group 1 selected, its line
# being dragged) and the round running, and writes them at the guide's 1024 × 576 into
# tools/assets/screenshots/, from where the data step installs them.
# Usage: scripts/guide-screenshots.sh [output folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/tools/assets/screenshots}"
mkdir -p "$out"
home="$(mktemp -d)"
log="$home/Documents/Velmora/Logs/Log Newest.log"

for number in $(seq 150 200); do
  [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || break
done
Xvfb ":$number" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
export DISPLAY=":$number"
for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done

wait_for() {  # wait_for TEXT COUNT: until COUNT log lines contain TEXT
  for _ in $(seq 1 300); do
    count="$(grep -c -F "$1" "$log" 2>/dev/null || true)"
    [ "${count:-0}" -ge "$2" ] && return 0
    sleep 0.1
  done
  echo "timed out waiting for: $1" >&2
  return 1
}
shoot() {  # shoot NAME: the screen as it is now, at the guide's size
  import -window root "$home/shot.png" && convert "$home/shot.png" -resize 1024x576 -depth 8 "PNG32:$out/$1"
}

mkdir -p "$home/Documents/Velmora"
printf 'Velmora Settings File  Version 1.0.1\n1\n1\n4\n2\n1\n1\n0\n0\n\n' > "$home/Documents/Velmora/settings.txt"
HOME="$home" SDL_AUDIODRIVER=dummy "$root/build/velmora" &
game=$!
wait_for 'Finished transitioning in for Scene "Main Menu"' 1
xdotool mousemove 927 438 click 1
wait_for 'Finished transitioning in for Scene "New Game"' 1
xdotool mousemove 1296 770 click 1
wait_for 'Finished transitioning in for Scene "Navigation"' 1
xdotool mousemove 1500 900
sleep 1
shoot "Tutorial Navigation Screenshot Main.png"
# The upper start point's card, Play.
xdotool mousemove 798 459
sleep 0.5
xdotool mousemove 809 479 click 1
wait_for 'Finished transitioning in for Scene "Combat"' 1
# Group 1 selected, its line dragged out above the station and held.
xdotool key 1
xdotool mousemove 653 494 mousedown 3 mousemove 700 420 mousemove 780 330 mousemove 851 277
sleep 0.5
shoot "Tutorial Combat Screenshot Starting a Round.png"
xdotool mouseup 3
xdotool mousemove 996 488 click 1
xdotool key 2
xdotool mousemove 653 658 mousedown 3 mousemove 700 720 mousemove 780 800 mousemove 851 875 mouseup 3
xdotool mousemove 996 664 click 1
xdotool mousemove 1700 900
sleep 4
shoot "Tutorial Combat Screenshot Main.png"
grep -q '^ERROR' "$log" && { echo "the game logged errors:" >&2; grep '^ERROR' "$log" >&2; exit 1; }
echo "wrote the guide's screenshots to $out"
