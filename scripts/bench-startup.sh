#!/usr/bin/env bash
# Start-up times and peak memory, measured on a private Xvfb with a temporary HOME: a bare
# window's first frame (bench/BareWindow.cpp) against the game's loading screen drawn (the
# log line after "Finished loading Scene "Loading"" comes once the loading screen has been
# drawn into both buffers, so this is its second frame) and its settled main menu; then the
# game's peak resident memory over a run to the settled main menu and a quit. Prints the
# medians of RUNS runs (default 5) and last the ratios. Not a test: run it by hand.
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
    loaded=$(grep -n 'Finished loading Scene "Loading"' "$log" | cut -d: -f1)
    until [ "$(wc -l < "$log")" -gt "$loaded" ]; do sleep 0.002; done
    loading+=($(( ($(now) - start) / 1000000 )))
    until grep -q 'Finished transitioning in for Scene "Main Menu"' "$log" 2>/dev/null; do sleep 0.002; done
    menu+=($(( ($(now) - start) / 1000000 )))
    kill -TERM "$game"; wait "$game" || true
    rm -rf "$home"
  done
  bareMedian=$(printf '%s\n' "${bare[@]}" | median)
  loadingMedian=$(printf '%s\n' "${loading[@]}" | median)
  menuMedian=$(printf '%s\n' "${menu[@]}" | median)
  echo "bare window, first frame:          $bareMedian ms"
  echo "game, loading screen drawn:        $loadingMedian ms"
  echo "game, settled main menu:           $menuMedian ms"

  home="$(mktemp -d)"
  log="$home/Documents/Velmora/Logs/Log Newest.log"
  HOME="$home" SDL_AUDIODRIVER=dummy /usr/bin/time -f "%M" -o "$home/peak" "$root/build/velmora" &
  timer=$!
  until grep -q 'Finished transitioning in for Scene "Main Menu"' "$log" 2>/dev/null; do sleep 0.01; done
  sleep 1
  kill -TERM "$(pgrep -P "$timer")" || true
  wait "$timer" || true
  echo "game, peak resident memory:        $(( $(cat "$home/peak") / 1024 )) MiB"
  rm -rf "$home"
  # The designed transitions: the loading screen's out-sequence (0.2 s and 0.1 s) and the main
  # menu's in-sequence (0.2 s).
  awk -v b="$bareMedian" -v l="$loadingMedian" -v m="$menuMedian" 'BEGIN {
    printf "loading screen drawn / bare window first frame = %.2f\n", l / b
    printf "settled main menu less the designed transitions (500 ms) = %d ms, less the loading screen drawn = %d ms\n", m - 500, m - 500 - l }'
}
export -f measure
export root runs
# A desktop session has a session bus. Without one, SDL's audio start has libdbus launch a bus
# of its own (dbus-launch), some 35 ms that no player's start-up pays; so the runs get a bus
# as a session would (dbus-run-session, package dbus-daemon) where it is installed.
session=()
if command -v dbus-run-session > /dev/null; then
  session=(dbus-run-session --)
else
  echo "note: no dbus-run-session; the game's audio start launches a bus of its own"
fi
bash "$root/scripts/with-display.sh" "${session[@]}" bash -c measure
