#!/usr/bin/env bash
# Installs what is missing (the Debian packages that building and running need: as
# root), builds a release build and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
ziq_setup

build="$root/build-release"
[ -f "$build/CMakeCache.txt" ] ||
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZIQ_TESTS=OFF -DZIQ_BENCH=OFF >/dev/null
cmake --build "$build" --target quillbox

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display to show the window on: run it as 'xvfb-run -a scripts/run.sh', or set DISPLAY." >&2
  exit 1
fi
exec "$build/src/quillbox"
