#!/usr/bin/env bash
# Counts the heap allocations the game's own code makes during four seconds on the settled
# main menu, with the pointer moving over the buttons. Expected: 0.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
run() {
  log="$home/Documents/Velmora/Logs/Log Newest.log"
  HOME="$home" SDL_AUDIODRIVER=dummy LD_PRELOAD="$root/build/libvelmora_allocation_counter.so" "$root/build/velmora" &
  game=$!
  for _ in $(seq 1 300); do
    grep -q 'Finished transitioning in for Scene "Main Menu"' "$log" 2>/dev/null && break
    sleep 0.1
  done
  sleep 1
  kill -USR1 "$game"
  for x in 700 900 1100 900; do xdotool mousemove "$x" 450; sleep 1; done
  kill -USR2 "$game"
  sleep 0.5
  kill -TERM "$game"
  wait "$game"
}
export -f run
export root home
bash "$root/scripts/with-display.sh" bash -c run
