#!/usr/bin/env bash
# Install what is missing, build Release, start the game (headless where there is no display).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DRAMPARION_BENCH=OFF >/dev/null
cmake --build build/release --target ramparion -j "$(nproc)"
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]-} " in *" --headless "*) ;; *) args=(--headless "${args[@]}") ;; esac
fi
exec ./build/release/ramparion "${args[@]}"
