#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
export QT_QPA_PLATFORM=offscreen
export CALVORA_GALLERY="$PWD/build/gallery"
mkdir -p "$CALVORA_GALLERY"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300
# The benchmarks run once, briefly, so that they keep building and working.
for b in build/bench/bench_*; do
  if [[ -f $b && -x $b ]]; then
    "$b" --benchmark_min_time=0.01
  fi
done
echo "Gallery: $CALVORA_GALLERY"

# The same tests built with the address and undefined-behaviour sanitizers.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALVORA_SANITIZE=ON -DCALVORA_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
CALVORA_GALLERY="$PWD/build-sanitize/gallery" ctest --test-dir build-sanitize --output-on-failure -j "$jobs" --timeout 300
