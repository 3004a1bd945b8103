#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it for a bounded time from the kept corpus.
# Any crash, sanitizer report or failed check ends with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-fuzz -j "$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/* "$work/"
./build-fuzz/draw_request_fuzz -seed=1 -max_total_time="$seconds" -max_len=4096 \
  -artifact_prefix=build-fuzz/ "$work"
