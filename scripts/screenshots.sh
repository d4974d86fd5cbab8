#!/usr/bin/env bash
# Takes the README's screenshots: starts the built game on a private Xvfb with a temporary
# HOME, photographs the main menu, opens the settings screen and photographs it too, then the
# game set-up screens: New Game, the difficulty list (second page) and the map list, and the
# star map of a new game with a point's card. The photographer (tests/photographer) then
# stages what takes long to reach by playing: a busy combat round, a shop and the victory screen.
# Last, a new player's first round shows the tutorial's key, drag and click hints, and the
# guide is paged through. Pictures are 1280 × 720 with 256 colours.
# Usage: scripts/screenshots.sh [output folder, default docs/screenshots]
set -euo pipefail
source "$(dirname "$0")/game-session.sh"
out="${1:-$root/docs/screenshots}"
mkdir -p "$out"

start_game
wait_for 'Finished transitioning in for Scene "Main Menu"' 1
# Hover "New Game" so the picture shows a lit button.
xdotool mousemove 927 438
sleep 1
import -window root "$home/shot.png" && convert "$home/shot.png" -resize 1280x720 -colors 256 "PNG8:$out/main-menu.png"
# "Settings" on the main menu, then let the settings screen settle.
xdotool mousemove 927 516 click 1
wait_for 'Finished transitioning in for Scene "Settings"' 1
xdotool mousemove 926 695
sleep 1
import -window root "$home/shot.png" && convert "$home/shot.png" -resize 1280x720 -colors 256 "PNG8:$out/settings.png"
shoot() {  # shoot NAME: the screen as it is now, at 1280 x 720
  import -window root "$home/shot.png" && convert "$home/shot.png" -resize 1280x720 -colors 256 "PNG8:$out/$1.png"
}
# Back to the main menu, then "New Game" and "Map Select", hovering the fourth map.
xdotool mousemove 826 773 click 1
wait_for 'Finished transitioning in for Scene "Main Menu"' 2
xdotool mousemove 927 438 click 1
wait_for 'Finished transitioning in for Scene "New Game"' 1
xdotool mousemove 688 431 click 1
wait_for 'Finished transitioning in for Scene "Map Select"' 1
xdotool mousemove 859 529
sleep 1
shoot map-select
# The second map ("Beginner 1", the first, leaves the difficulty fixed), back on New Game
# with "Difficulty" hovered.
xdotool mousemove 859 343 click 1
wait_for 'Finished transitioning in for Scene "New Game"' 2
xdotool mousemove 688 353
sleep 1
shoot new-game
# "Difficulty", its second page, hovering "Expert 1".
xdotool click 1
wait_for 'Finished transitioning in for Scene "Difficulty Select"' 1
xdotool mousemove 1169 798 click 1
sleep 0.3
xdotool mousemove 927 477
sleep 1
shoot difficulty-select
# Back to New Game, Play: the star map of "Beginner 2", with the start point's card.
xdotool mousemove 826 773 click 1
wait_for 'Finished transitioning in for Scene "New Game"' 3
xdotool mousemove 1296 770 click 1
wait_for 'Finished transitioning in for Scene "Navigation"' 1
xdotool mousemove 800 541
sleep 1
shoot star-map
xdotool mousemove 20 1000
"$root/build/velmora_photographer" "$home"
for name in combat shop victory; do
  convert "$home/$name.png" -resize 1280x720 -colors 256 "PNG8:$out/$name.png"
done

# A new player's first round (Beginner 1 on the first map, a fresh HOME): the tutorial's key,
# drag and click hints as its first three steps show them, then every page of the guide.
kill "$game"; wait "$game" || true
rm -rf "$home/Documents"
start_game
wait_for 'Finished transitioning in for Scene "Main Menu"' 1
new_game_star_map
xdotool mousemove 797 539
sleep 0.5
xdotool mousemove 808 559 click 1
wait_for 'Finished transitioning in for Scene "Combat"' 1
xdotool mousemove 1700 950
sleep 1.6
shoot hint-key
xdotool key 1
sleep 1.5
shoot hint-drag
# The drag the step asks for, from the start of group 1's line to its end above the station.
xdotool mousemove 615 484 mousedown 3 mousemove 700 380 mousemove 850 260 mousemove 960 219 mouseup 3
xdotool mousemove 1700 950
sleep 0.8
shoot hint-click
# The guide from the round: each page as the pointer rests on its button.
xdotool mousemove 401 29 click 1
wait_for 'Finished transitioning in for Scene "Help"' 1
page=1
for button in "203 315" "203 519" "314 519" "425 519" "203 723" "314 723" "425 723" "536 723" "203 801" "314 801"; do
  xdotool mousemove $button
  sleep 0.7
  shoot "guide-page-$page"
  page=$((page + 1))
done
echo "wrote main-menu, settings, new-game, difficulty-select, map-select, star-map, combat, shop, victory, hint and guide pictures to $out"
