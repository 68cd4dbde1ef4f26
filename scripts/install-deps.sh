#!/usr/bin/env bash
# The one list of Debian packages Ramparion needs to build, test and play.
# Idempotent: asks apt-get only for what is not installed yet.
set -euo pipefail

PACKAGES=(
  g++ cmake make pkg-config ninja-build
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlcipher-dev
  nlohmann-json3-dev
  libssl-dev
  libmuparser-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
  # The game's pictures: colour glyphs mapped by assets/pictures.json.
  fonts-noto-color-emoji
  libspdlog-dev libfmt-dev
  libhowardhinnant-date-dev
  # The format check of ./test.sh (scripts/format.sh); version 14 on Debian 12.
  clang-format
  # Links the test programs several times faster than ld; the build falls back to ld without it.
  mold
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "install-deps: missing packages (${missing[*]}) and neither root nor sudo" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
