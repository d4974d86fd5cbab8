#!/usr/bin/env bash
# Makes the guide's three screenshots from the game itself: starts the built game on a private
# Xvfb with a temporary HOME (Moderate 1, which runs no tutorial, on the map "Beginner 3"),
# photographs the star map of a new game, a round being ordered (group 1 selected, its line
# being dragged) and the round running, and writes them at the guide's 1024 × 576 into
# tools/assets/screenshots/, from where the data step installs them.
# Usage: scripts/guide-screenshots.sh [output folder]
set -euo pipefail
source "$(dirname "$0")/game-session.sh"
out="${1:-$root/tools/assets/screenshots}"
mkdir -p "$out"
shoot() {  # shoot NAME: the screen as it is now, at the guide's size
  import -window root "$home/shot.png" && convert "$home/shot.png" -resize 1024x576 -depth 8 "PNG32:$out/$1"
}

write_settings $'1\n1\n4\n2\n1\n1\n0\n0\n\n'
start_game
wait_for 'Finished transitioning in for Scene "Main Menu"' 1
new_game_star_map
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
