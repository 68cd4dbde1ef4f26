#!/usr/bin/env bash
# Builds the benchmarks in a Release folder of their own (build/bench, so the game's
# build/release from ./run.sh, made without them, stays as it is) and runs them.
#   scripts/bench.sh                                    every benchmark program, one after another
#   scripts/bench.sh EngineStepBench                    one program
#   scripts/bench.sh EngineStepBench --benchmark_filter=Step   one program, Google Benchmark options
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
generator=()
if [ ! -f build/bench/CMakeCache.txt ] && command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
cmake -S . -B build/bench "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DRAMPARION_BENCH=ON >/dev/null
jobs="$(nproc)"
if [ $# -gt 0 ]; then
  program="$1"
  shift
  if [ ! -f "bench/$program.cpp" ]; then
    echo "bench: no benchmark program $program; there are:" $(cd bench && ls *.cpp | sed 's/\.cpp$//') >&2
    exit 2
  fi
  cmake --build build/bench --target "$program" -j "$jobs"
  exec "build/bench/$program" "$@"
fi
programs=()
for src in bench/*.cpp; do
  programs+=("$(basename "$src" .cpp)")
done
cmake --build build/bench --target "${programs[@]}" -j "$jobs"
for program in "${programs[@]}"; do
  echo "== $program"
  "build/bench/$program"
done
