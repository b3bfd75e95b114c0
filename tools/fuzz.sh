#!/usr/bin/env bash
# Builds the libFuzzer target with clang and runs it on theme-file reading,
# decoding and word-list preparation. Usage: tools/fuzz.sh [seconds] (default 600).
# Crashing inputs are written to build-fuzz/artifacts/; the run fails on one.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMARRO_FUZZ=ON \
  -DLUMARRO_BENCH=OFF -DBUILD_TESTING=OFF
cmake --build build-fuzz --target fuzz_themefile -j "${FUZZ_JOBS:-4}"
mkdir -p build-fuzz/corpus build-fuzz/artifacts
cp -n tests/fuzz/corpus/* build-fuzz/corpus/
build-fuzz/tests/fuzz/fuzz_themefile -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 \
  -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 build-fuzz/corpus
