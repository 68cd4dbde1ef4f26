#!/usr/bin/env bash
# Formats the C++ sources with the repository's .clang-format.
#   scripts/format.sh            rewrites every tracked .h/.cpp file that is not formatted
#   scripts/format.sh --check    changes nothing; lists the files that are not formatted and
#                                fails if there are any (./test.sh and CI run this)
#   scripts/format.sh [--check] FILE...   the same for the given files only
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
if [ "${1:-}" = "--check" ]; then
  check=true
  shift
fi

# The Debian 12 formatter; a newer one may lay some lines out differently.
formatter=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1; then
    formatter="$candidate"
    break
  fi
done
if [ -z "$formatter" ]; then
  echo "format: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

files=()
if [ $# -gt 0 ]; then
  files=("$@")
elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  while IFS= read -r -d '' f; do
    [ -f "$f" ] && files+=("$f")
  done < <(git ls-files -z --cached --others --exclude-standard -- '*.h' '*.cpp')
else
  while IFS= read -r -d '' f; do
    files+=("$f")
  done < <(find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0)
fi

[ ${#files[@]} -eq 0 ] && exit 0
# Many files per run, several runs at once: one process per file is slow on a busy machine.
# Each file that would change is named in a "<file>:<line>:<col>: error:" line.
report="$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 64 -P "$(nproc)" "$formatter" --style=file --dry-run -Werror 2>&1 >/dev/null || true)"
unformatted=()
while IFS= read -r f; do
  [ -n "$f" ] && unformatted+=("$f")
done < <(printf '%s\n' "$report" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*clang-format.*/\1/p' | sort -u)
if [ ${#unformatted[@]} -eq 0 ] && printf '%s\n' "$report" | grep -q 'error'; then
  printf '%s\n' "$report" >&2
  echo "format: $formatter failed" >&2
  exit 1
fi

if [ ${#unformatted[@]} -eq 0 ]; then
  exit 0
fi
if $check; then
  echo "format: ${#unformatted[@]} file(s) differ from .clang-format; run scripts/format.sh:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
"$formatter" --style=file -i "${unformatted[@]}"
printf 'formatted %s\n' "${unformatted[@]}"
