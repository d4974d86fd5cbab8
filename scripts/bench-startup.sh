#!/usr/bin/env bash
# Start-up times and peak memory, measured on a private Xvfb with a temporary HOME: a bare
# window's first frame (bench/BareWindow.cpp) against the game's first drawn loading frame
# (its log says the loading screen is made, and the screen is drawn twice right after) and
# its settled main menu; then the game's peak resident memory over a run to the settled main
# menu and a quit. Prints the medians of RUNS runs (default 5). Not a test: run it by hand.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
measure() {
  now() { date +%s%N; }
  median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
  bare=() loading=() menu=()
  for _ in $(seq 1 "$runs"); do
    start=$(now)
    "$root/build/velmora_bench_bare_window" | grep -q "first frame"
    bare+=($(( ($(now) - start) / 1000000 )))

    home="$(mktemp -d)"
    log="$home/Documents/Velmora/Logs/Log Newest.log"
    start=$(now)
    HOME="$home" SDL_AUDIODRIVER=dummy "$root/build/velmora" &
    game=$!
    until grep -q 'Finished loading Scene "Loading"' "$log" 2>/dev/null; do sleep 0.002; done
    loading+=($(( ($(now) - start) / 1000000 )))
    until grep -q 'Finished transitioning in for Scene "Main Menu"' "$log" 2>/dev/null; do sleep 0.002; done
    menu+=($(( ($(now) - start) / 1000000 )))
    kill -TERM "$game"; wait "$game" || true
    rm -rf "$home"
  done
  echo "bare window, first frame:          $(printf '%s\n' "${bare[@]}" | median) ms"
  echo "game, first loading frame:         $(printf '%s\n' "${loading[@]}" | median) ms"
  echo "game, settled main menu:           $(printf '%s\n' "${menu[@]}" | median) ms"

  home="$(mktemp -d)"
  log="$home/Documents/Velmora/Logs/Log Newest.log"
  HOME="$home" SDL_AUDIODRIVER=dummy /usr/bin/time -f "%M" -o "$home/peak" "$root/build/velmora" &
  timer=$!
  until grep -q 'Finished transitioning in for Scene "Main Menu"' "$log" 2>/dev/null; do sleep 0.01; done
  sleep 1
  pkill -TERM -P "$timer" velmora || true
  wait "$timer" || true
  echo "game, peak resident memory:        $(( $(cat "$home/peak") / 1024 )) MiB"
  rm -rf "$home"
}
export -f measure
export root runs
bash "$root/scripts/with-display.sh" bash -c measure
