#!/usr/bin/env bash
# Counts the heap allocations the game's own code makes in a steady state: four seconds on the
# settled main menu with the pointer moving over the buttons, then four seconds of a running
# combat round (Moderate 1 on the map "Double 1", every ship ordered onto the station while
# the turrets and their abilities fire back). Expected: 0 for each.
set -euo pipefail
source "$(dirname "$0")/game-session.sh"
write_settings $'1\n1\n4\n6\n1\n1\n0\n0\n\n'
preload="$root/build/libvelmora_allocation_counter.so" start_game
wait_for 'Finished transitioning in for Scene "Main Menu"' 1
# On a desktop the game's window has the input focus; this display has no window manager to
# give it, so it is given here (without it the game asks the window system four times a
# second whether its window is still on the screen, and Xlib allocates for each answer).
xdotool search --name '^Velmora$' windowfocus --sync
sleep 1
echo "== the settled main menu"
kill -USR1 "$game"
for x in 700 900 1100 900; do xdotool mousemove "$x" 450; sleep 1; done
kill -USR2 "$game"
sleep 0.5
# New Game, Play, the start point's card, Play: a round; all ships onto the upper turrets.
new_game_star_map
xdotool mousemove 636 541
sleep 0.5
xdotool mousemove 647 561 click 1
wait_for 'Finished transitioning in for Scene "Combat"' 1
xdotool key 3
xdotool mousemove 653 494 mousedown 3 mousemove 700 420 mousemove 851 277 mouseup 3
xdotool mousemove 996 488 click 1
sleep 3
echo "== a running combat round"
kill -USR1 "$game"
sleep 4
kill -USR2 "$game"
sleep 0.5
kill -TERM "$game"
wait "$game" || true
game=""
echo "== the round as the log saw it"
grep -E 'Finished transitioning in|Ability unit type selected|^ERROR' "$log" | tail -n 4
