#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz) and runs them.
#   scripts/fuzz.sh [target|all] [seconds]     default: all targets, 60 s each
# Environment: FUZZ_WORKERS (default 4) parallel fuzzing processes per target; FUZZ_JOBS build jobs;
# FUZZ_NO_BUILD=1 runs the programs already in build/fuzz as they are.
# Each target starts from fuzz/corpus/<target>/ and works in build/fuzz/corpus/<target>/. A crash,
# leak or timeout input is written to fuzz/corpus/<target>/ (crash-*, leak-*, timeout-*), where
# the normal test run replays it; the run stops at the first finding and exits non-zero. With
# FUZZ_MERGE=1 the inputs that reach new code are merged into fuzz/corpus/<target>/ too (mind the
# replay's time: a table_json input costs a whole check of the tables).
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(table_json backup_text data_files formula)
target="${1:-all}"
seconds="${2:-60}"
workers="${FUZZ_WORKERS:-4}"
jobs="${FUZZ_JOBS:-$(nproc)}"

if [ "$target" != all ] && ! printf '%s\n' "${targets[@]}" | grep -qx "$target"; then
  echo "fuzz.sh: unknown target '$target' (one of: ${targets[*]}, all)" >&2
  exit 2
fi
[ "$target" = all ] || targets=("$target")

if [ "${FUZZ_NO_BUILD:-0}" != 1 ]; then
  ./scripts/install-deps.sh
  # Only fuzzing needs clang and its runtime (libFuzzer, the sanitizers); the normal build does not.
  fuzz_packages=(clang libclang-rt-14-dev)
  missing=()
  for p in "${fuzz_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
    "${SUDO[@]}" apt-get update -q
    "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
      "${missing[@]}"
  fi

  # The compiler is chosen when the folder is made: naming another one later resets its cache
  # and throws away every object built so far.
  first=()
  if [ ! -f build/fuzz/CMakeCache.txt ]; then
    first=(-DCMAKE_CXX_COMPILER="$(command -v clang++ || command -v clang++-14)")
    command -v ninja >/dev/null 2>&1 && first+=(-G Ninja)
  fi
  cmake -S . -B build/fuzz "${first[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DRAMPARION_FUZZ=ON -DRAMPARION_SANITIZE=ON -DRAMPARION_BENCH=OFF -DRAMPARION_PCH=OFF >/dev/null
  cmake --build build/fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for t in "${targets[@]}"; do
  kept="fuzz/corpus/$t"
  work="build/fuzz/corpus/$t"
  mkdir -p "$kept" "$work"
  echo "== $t: ${seconds}s on $workers workers"
  if ! "build/fuzz/fuzz_$t" "$work" "$kept" -fork="$workers" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -max_len=65536 -artifact_prefix="$kept/" \
      -print_final_stats=1 2>&1 | tee "build/fuzz/$t.log" | grep -E '^#|INFO: fuzz|Done|ERROR|SUMMARY'; then
    :
  fi
  if grep -qE 'ERROR: libFuzzer|ERROR: AddressSanitizer|runtime error|deadly signal|SUMMARY:' "build/fuzz/$t.log"; then
    echo "fuzz.sh: $t found a fault; its input is in $kept/ (log: build/fuzz/$t.log)" >&2
    status=1
    continue
  fi
  # The test run replays the kept corpus, so growing it is a choice: what adds coverage only.
  if [ "${FUZZ_MERGE:-0}" = 1 ]; then
    "build/fuzz/fuzz_$t" -merge=1 "$kept" "$work" >"build/fuzz/$t.merge.log" 2>&1
  fi
done
exit "$status"
