#!/usr/bin/env bash
# The browser edition's benchmark (bench/web/benchmark.mjs): download sizes, start-up times and
# frame times in headless Chromium beside the desktop build's scene benchmark. With
# LP_NUM_THREADS=N both run on the first N cores only (Mesa's llvmpipe then draws with N
# threads; Chromium's SwiftShader has no such setting and gets the same N cores). Not a test.
# Usage: [LP_NUM_THREADS=N] [VELMORA_BENCH_RUNS=R] scripts/bench-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh --tests >/dev/null
cmake --build build --target velmora_bench_scenes -j"$(nproc)" >/dev/null
pin=()
if [ -n "${LP_NUM_THREADS:-}" ]; then
  pin=(taskset -c "0-$((LP_NUM_THREADS - 1))")
fi
"${pin[@]}" node bench/web/benchmark.mjs
