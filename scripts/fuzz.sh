#!/usr/bin/env bash
# Builds the fuzz preset (clang 14, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer;
# every library of the game is built too, so that clang sees all of it), with LodePNG compiled
# from its Debian source package (fetched once into build-fuzz/) so that the PNG fuzzer sees
# inside the decoder, and runs each fuzzer for SECONDS seconds on a copy of its seed corpus in
# a temporary folder, so that new inputs and any crash files stay out of the work tree. Fails
# on any finding.
# Usage: scripts/fuzz.sh SECONDS
set -euo pipefail
if [ $# -ne 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || [ "$1" -eq 0 ]; then
  echo "usage: $0 SECONDS" >&2
  exit 2
fi
seconds="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/install-missing.sh" clang-14 libclang-rt-14-dev

cd "$root"
mkdir -p build-fuzz
lodepng="$(bash scripts/debian-source.sh build-fuzz/debian-source lodepng | cut -d' ' -f3-)"
cmake --preset fuzz -DVELMORA_LODEPNG_SOURCE="$lodepng"
cmake --build --preset fuzz -j"$(nproc)"

work="$(mktemp -d /tmp/velmora-fuzz-XXXXXX)"
echo "Corpora, logs and any crash files: $work"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
failed=0
for name in settings font png; do
  mkdir -p "$work/$name/corpus" "$work/$name/artifacts"
  cp "$root/tests/fuzz/corpus/$name/"* "$work/$name/corpus/"
  echo "== fuzz_$name for $seconds s"
  if (cd "$work/$name" && "$root/build-fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$work/$name/artifacts/" corpus >"$work/$name/fuzz.log" 2>&1); then
    grep -E "^stat::number_of_executed_units|^stat::new_units_added|^#[0-9]+.*DONE" "$work/$name/fuzz.log" || true
  else
    echo "fuzz_$name found a fault: see $work/$name/fuzz.log and $work/$name/artifacts/" >&2
    tail -n 40 "$work/$name/fuzz.log" >&2
    failed=1
  fi
done
exit "$failed"
