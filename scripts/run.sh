#!/usr/bin/env bash
# Installs what is needed, builds, and starts the editor. An argument is a
# document to open. The editor runs in the build folder, where the build
# writes the glyph folder MetaFiles.
set -euo pipefail
args=()
for arg in "$@"; do
  # A document named relative to where the command was given.
  if [ -e "$arg" ]; then args+=("$(cd "$(dirname "$arg")" && pwd)/$(basename "$arg")"); else args+=("$arg"); fi
done

here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
bash scripts/install-deps.sh
# Configured once: the build runs CMake again by itself when a CMakeLists.txt
# changes.
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The editor and the glyph folder it reads; the tests are the test command's.
cmake --build build -j "$(nproc)" --target varselind glyph_metafiles help_pdf
cd build
exec ./app/varselind "${args[@]}"
