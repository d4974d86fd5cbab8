#!/usr/bin/env bash
# Main-thread instructions per picture of the busiest combat round, counted by callgrind: the
# round's drawing less its backdrop's, divided by the pictures drawn, with the sprite batch
# and with every picture drawn on its own. Needs valgrind. Not a test: run it by hand. The
# sprite batch gives its buffers new storage once they are full, every twenty-odd frames of the
# busiest round; the default of 50 frames counts that in proportion (5 frames showed it, or
# not, by chance: 2,000 instructions a picture more or less).
# Usage: scripts/bench-sprites.sh [FRAMES]   (default 50; LP_NUM_THREADS is passed on)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
frames="${1:-50}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
count() {
  cd "$out"
  valgrind --tool=callgrind --separate-threads=yes --collect-atstart=no \
    "$root/build/velmora_bench_combat" --callgrind-frames "$frames" > "$out/stdout" 2> "$out/stderr"
}
export -f count
export root frames out
bash "$root/scripts/with-display.sh" bash -c count
# The brackets switch callgrind's collection on for the thread that asks, the main thread, and
# are dumped for it alone: the render thread and llvmpipe's own threads are not counted.
main_thread() { grep -l "Trigger: Client Request: $1\$" "$out"/callgrind.out.*-01 | head -1 | xargs grep '^totals:' | awk '{print $2}'; }
round=$(main_thread round)
unbatched=$(main_thread round-unbatched)
backdrop=$(main_thread backdrop)
pictures=$(sed -n 's/^pictures per frame: //p' "$out/stdout")
grep -E "^(projectiles|a frame)" "$out/stdout"
echo "main-thread instructions a frame: round $((round / frames)), round unbatched $((unbatched / frames)), backdrop $((backdrop / frames))"
echo "main-thread instructions per picture, batched: $(( (round - backdrop) / frames / pictures ))"
echo "main-thread instructions per picture, each on its own: $(( (unbatched - backdrop) / frames / pictures ))"
