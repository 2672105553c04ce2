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
  [[ -x $b ]] && "$b" --benchmark_min_time=0.01 >/dev/null
done
echo "Gallery: $CALVORA_GALLERY"
