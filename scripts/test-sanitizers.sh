#!/usr/bin/env bash
# Builds the debug-asan preset (AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer)
# and runs every test under it. Every library stays loaded until exit (a preload makes dlclose
# do nothing; the sanitizer runtime allows it to come first), so that leaks are looked for
# while the graphics driver and the window system can still be named;
# tests/sanitizers/leaks.supp lists what those libraries keep on purpose.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/install-deps.sh"
cd "$here/.."
cmake --preset debug-asan
cmake --build --preset debug-asan -j"$(nproc)"
cd build-asan
export LD_PRELOAD="$PWD/libvelmora_keep_libraries_loaded.so"
# GCC 12's runtime records a dynamic TLS block as glibc 2.19 to 2.24 laid it out whenever the
# block starts 16 bytes into a page, and reads a bogus range from the allocator's header in
# front of it; the leak check then scans that range and its tracer crashes ("Tracer caught
# signal 11", now and then at exit of a test program or the game). With __tls_get_addr not
# intercepted nothing is recorded; the blocks are still reached through each thread's own
# static TLS and the table of blocks it points to.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:verify_asan_link_order=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$here/../tests/sanitizers/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Many programs run at once: two drawing threads each keep the machine from being
# oversubscribed, however many cores there are.
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
bash "$here/with-display.sh" ctest --output-on-failure --timeout 600 -j"$(nproc)"
