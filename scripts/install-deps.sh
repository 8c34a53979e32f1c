#!/usr/bin/env bash
# Installs what the build, the tests and the editor need on Debian.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  libharfbuzz-dev libfreetype-dev libuemf-dev libemf2svg-dev
  python3 python3-fonttools python3-brotli python3-numpy libharfbuzz-bin
  xvfb xauth poppler-utils xclip python3-xlib
  pngcheck libxml2-utils librsvg2-bin locales valgrind
  xdg-utils  # xdg-open, through which the editor opens the export folder and the user guide
)
# One query for all: each dpkg-query reads the whole package database.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
# Node.js and npm may come from elsewhere than Debian; take Debian's only when absent.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if ((${#missing[@]})); then
  sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The export tests write SVG under a German locale too.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi

# The pinned Nastaliq font the glyph set is made from.
here=$(cd "$(dirname "$0")/.." && pwd)
if [ -f "$here/tools/glyphset/package-lock.json" ] && [ ! -d "$here/tools/glyphset/node_modules" ]; then
  (cd "$here/tools/glyphset" && npm ci --no-audit --no-fund --silent)
fi
