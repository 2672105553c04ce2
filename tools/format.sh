#!/usr/bin/env bash
# Formats every source file with the project's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench -name '*.cpp' -o -name '*.h' | xargs -r clang-format -i
