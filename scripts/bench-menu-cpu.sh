#!/usr/bin/env bash
# What the game costs while the settled main menu waits: windowed at 1280 x 720 on a private
# Xvfb, vertical sync off and the frame limit on, with LP_NUM_THREADS (default 2) drawing
# threads. Prints the main thread's CPU time and the whole process's over SECONDS (default 10)
# and the frames drawn in that time (one wait for the frame budget each). Needs strace.
# Not a test: run it by hand.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-10}"
home="$(mktemp -d)"
folder="$home/Documents/Velmora"
mkdir -p "$folder"
version="$(sed -n 's/^project(Velmora VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
# music, sound, level, map, fullscreen, vertical sync, frame limit, ability set, ability pool
printf 'Velmora Settings File  Version %s\n1\n1\n0\n0\n0\n0\n1\n0\n\n' "$version" > "$folder/settings.txt"
for number in $(seq 150 199); do
  [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || break
done
Xvfb ":$number" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
game=""
stop() {
  if [ -n "$game" ]; then
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
  fi
  kill "$server" 2>/dev/null || true
  rm -rf "$home"
}
trap stop EXIT
until [ -e "/tmp/.X11-unix/X$number" ]; do sleep 0.05; done
HOME="$home" DISPLAY=":$number" SDL_AUDIODRIVER=dummy LP_NUM_THREADS="${LP_NUM_THREADS:-2}" "$root/build/velmora" &
game=$!
until grep -q 'Finished transitioning in for Scene "Main Menu"' "$folder/Logs/Log Newest.log" 2>/dev/null; do
  sleep 0.05
done
sleep 2
ticks() { awk '{print $14 + $15}' "$1"; }
main0=$(ticks "/proc/$game/task/$game/stat") all0=$(ticks "/proc/$game/stat")
waits=$( (timeout "$seconds" strace -c -e trace=clock_nanosleep,nanosleep -p "$game" 2>&1 || true) |
        awk '/nanosleep/ {sum += $4} END {print sum + 0}')
main1=$(ticks "/proc/$game/task/$game/stat") all1=$(ticks "/proc/$game/stat")
hz=$(getconf CLK_TCK)
awk -v m=$((main1 - main0)) -v a=$((all1 - all0)) -v hz="$hz" -v s="$seconds" -v w="$waits" 'BEGIN {
  printf "main thread:   %.2f of a core\nwhole process: %.2f of a core\nframes:        %.1f a second\n",
         m / hz / s, a / hz / s, w / s }'
