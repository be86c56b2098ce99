#!/usr/bin/env bash
# Builds a Debian package of the program with CPack: a release build installed under
# /usr, its dependencies worked out from the shared libraries it links (dpkg-shlibdeps).
# The package lands in build-package/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
ziq_setup

build="$root/build-package"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZIQ_SANITIZE=OFF \
  -DZIQ_TESTS=OFF -DZIQ_BENCH=OFF >/dev/null
cmake --build "$build" --target quillbox
(cd "$build" && cpack -G DEB)
ls "$build"/quillbox_*.deb
