#!/usr/bin/env bash
# Builds a Debian package of the program with CPack: a release build with Debian's
# hardening flags (dpkg-buildflags), installed under /usr, its dependencies worked out
# from the shared libraries it links (dpkg-shlibdeps). Then, where lintian is
# installed, Debian's own checker must find no error and no warning in it.
# Usage: package.sh [BUILD_FOLDER]   (default build-package/, where the package lands)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
ziq_setup dpkg-dev file

build=${1:-"$root/build-package"}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZIQ_SANITIZE=OFF \
  -DZIQ_TESTS=OFF -DZIQ_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build"
rm -f "$build"/quillbox_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls "$build"/quillbox_*.deb)
echo "$package"
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$package"
  echo "lintian: no error, no warning"
else
  echo "lintian is not installed: the package is not checked"
fi
