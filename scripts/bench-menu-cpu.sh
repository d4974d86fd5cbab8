#!/usr/bin/env bash
# What the game costs while the settled main menu waits: windowed at 1280 x 720 on a private
# Xvfb, vertical sync off and the frame limit on, with LP_NUM_THREADS (default 2) drawing
# threads. Prints the main thread's CPU time and the whole process's over SECONDS (default 10)
# and the frames drawn in that time (one wait for the frame budget each). Needs strace.
# Not a test: run it by hand.
set -euo pipefail
source "$(dirname "$0")/game-session.sh"
seconds="${1:-10}"
# music, sound, level, map, fullscreen, vertical sync, frame limit, ability set, ability pool
write_settings $'1\n1\n0\n0\n0\n0\n1\n0\n\n'
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
start_game
wait_for 'Finished transitioning in for Scene "Main Menu"' 1
sleep 2
ticks() { awk '{print $14 + $15}' "$1"; }
main0=$(ticks "/proc/$game/task/$game/stat") all0=$(ticks "/proc/$game/stat")
waits=$( (timeout "$seconds" strace -c -e trace=clock_nanosleep,nanosleep -p "$game" 2>&1 || true) |
        awk '/nanosleep/ {sum += $4} END {print sum + 0}')
main1=$(ticks "/proc/$game/task/$game/stat") all1=$(ticks "/proc/$game/stat")
awk -v m=$((main1 - main0)) -v a=$((all1 - all0)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v w="$waits" 'BEGIN {
  printf "main thread:   %.2f of a core\nwhole process: %.2f of a core\nframes:        %.1f a second\n",
         m / hz / s, a / hz / s, w / s }'
