#!/usr/bin/env bash
# Install what is missing, build Debug with ASan and UBSan, run every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
jobs="$(nproc)"
cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DRAMPARION_SANITIZE=ON -DRAMPARION_BENCH=ON >/dev/null
cmake --build build/debug -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build/debug
exec ctest --output-on-failure -j "$jobs" --timeout 300
