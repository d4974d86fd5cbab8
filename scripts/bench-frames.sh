#!/usr/bin/env bash
# Frame times of the game's screens against this machine's limit, measured in one run on one
# private Xvfb: the game's scene benchmark (build/velmora_bench_scenes, with its own limit and
# bare quad drawn in the same process) and the peer benchmark (glbench of peer-bench: its
# one-pass four-texture backdrop "bd4tex" and its bare quad "quad", in an offscreen target
# with every frame finished, as the game's benchmark draws) in turns, ROUNDS times, with
# LP_NUM_THREADS=2 (a two-core machine without a graphics card) and with all cores. Prints the
# medians and last the ratios. Not a test: run it by hand.
#
# peer-bench is looked for in PEER_BENCH, else ../shared/peer-bench and ../../shared/peer-bench
# beside the repository; it is built into build/peer-bench with its own build.sh (GLFW,
# python3-glad and valgrind's headers). Without it only the game's own ratios are printed.
# Usage: scripts/bench-frames.sh [ROUNDS]   (default 3)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rounds="${1:-3}"
peer=""
for candidate in "${PEER_BENCH:-}" "$root/../shared/peer-bench" "$root/../../shared/peer-bench"; do
  if [ -n "$candidate" ] && [ -f "$candidate/glbench.cpp" ]; then
    peer="$(cd "$candidate" && pwd)"
    break
  fi
done
glbench=""
if [ -n "$peer" ]; then
  if OUT="$root/build/peer-bench" sh "$peer/build.sh" > "$root/build/peer-bench.log" 2>&1; then
    glbench="$root/build/peer-bench/glbench"
  else
    echo "peer-bench did not build (build/peer-bench.log); only the game's own ratios follow" >&2
  fi
fi

measure() {
  out="$(mktemp -d)"
  trap 'rm -rf "$out"' EXIT
  median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
  for threads in 2 all; do
    if [ "$threads" = all ]; then unset LP_NUM_THREADS; else export LP_NUM_THREADS=2; fi
    for round in $(seq 1 "$rounds"); do
      "$root/build/velmora_bench_scenes" > "$out/game-$threads-$round"
      if [ -n "$glbench" ]; then
        for size in 1280x720 1920x1080; do
          "$glbench" --fbo --size "$size" --modes quad,bd4tex --rounds 1 --secs 1 | grep '^gl,' \
            > "$out/peer-$threads-$size-$round"
        done
      fi
    done
    echo "== LP_NUM_THREADS=$threads, milliseconds per frame, medians of $rounds runs"
    for size in "1280 x 720" "1920 x 1080"; do
      peersize="${size// x /x}"
      # The game's table: screen, its frame, the limit and the bare quad drawn beside it.
      for screen in "settled main menu" "star map" "busiest round"; do
        game=$(cat "$out"/game-"$threads"-* | grep "^$screen at $size " | awk '{print $(NF-2)}' | median)
        limit=$(cat "$out"/game-"$threads"-* | grep "^$screen at $size " | awk '{print $(NF-1)}' | median)
        bare=$(cat "$out"/game-"$threads"-* | grep "^$screen at $size " | awk '{print $NF}' | median)
        line="$screen at $size: $(awk -v g="$game" -v l="$limit" -v b="$bare" \
          'BEGIN {printf "%.1f ms; %.2f x the one-pass four-texture backdrop (%.1f ms), %.2f x the bare quad (%.1f ms)", g/1000, g/l, l/1000, g/b, b/1000}')"
        if [ -n "$glbench" ]; then
          bd4tex=$(cat "$out"/peer-"$threads"-"$peersize"-* | awk -F, '$3=="bd4tex" {print $6}' | median)
          quad=$(cat "$out"/peer-"$threads"-"$peersize"-* | awk -F, '$3=="quad" {print $6}' | median)
          line="$line; peer-bench: $(awk -v g="$game" -v l="$bd4tex" -v b="$quad" \
            'BEGIN {printf "%.2f x bd4tex (%.1f ms), %.2f x quad (%.1f ms)", g/1000/l, l, g/1000/b, b}')"
        fi
        echo "$line"
      done
    done
  done
}
export -f measure
export root rounds glbench
bash "$root/scripts/with-display.sh" bash -c measure
