#!/usr/bin/env bash
# Install what is missing, build Debug with ASan and UBSan, run every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
# Every C++ file as .clang-format lays it out; scripts/format.sh fixes what this lists.
./scripts/format.sh --check
jobs="$(nproc)"
# Ninja compiles the test programs while the libraries they need are still being built;
# a build dir made earlier keeps the generator it was made with.
generator=()
if [ ! -f build/debug/CMakeCache.txt ] && command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
cmake -S . -B build/debug "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DRAMPARION_SANITIZE=ON -DRAMPARION_BENCH=ON >/dev/null
cmake --build build/debug -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build/debug
exec ctest --output-on-failure -j "$jobs" --timeout 300
