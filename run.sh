#!/usr/bin/env bash
# Install what is missing, build Release, start the game (headless where there is no display).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DRAMPARION_BENCH=OFF >/dev/null
cmake --build build/release --target ramparion -j "$(nproc)"
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # Without a screen and without a request, show a few battles instead of an endless loop.
  if [ ${#args[@]} -eq 0 ]; then
    args=(--headless --battles 5)
  else
    case " ${args[*]} " in *" --headless "*) ;; *) args=(--headless "${args[@]}") ;; esac
  fi
fi
exec ./build/release/ramparion "${args[@]}"
