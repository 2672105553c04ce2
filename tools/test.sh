#!/usr/bin/env bash
# Builds everything and runs every test: with gcc (and the benchmarks, once,
# briefly), with clang, and with gcc and the address and undefined-behaviour
# sanitizers. Warnings are errors; the sources must follow .clang-format.
# CALVORA_JOBS sets the number of parallel jobs (all the processors).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
jobs=${CALVORA_JOBS:-$(nproc)}
tools/format.sh --check

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# build_and_test <build dir> <cmake options...>
build_and_test() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALVORA_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  mkdir -p "$dir/gallery"
  CALVORA_GALLERY="$PWD/$dir/gallery" ctest --test-dir "$dir" --output-on-failure -j "$jobs" \
    --timeout 300
}

build_and_test build
# The benchmarks run once, briefly, so that they keep building and working.
for b in build/bench/bench_*; do
  if [[ -f $b && -x $b ]]; then
    "$b" --benchmark_min_time=0.01
  fi
done
echo "Gallery: $PWD/build/gallery"

# The same tests built with clang.
build_and_test build-clang -DCMAKE_CXX_COMPILER=clang++ -DCALVORA_BENCH=OFF

# The same tests built with the address and undefined-behaviour sanitizers.
build_and_test build-sanitize -DCALVORA_SANITIZE=ON -DCALVORA_BENCH=OFF
