#!/usr/bin/env bash
# Installs what is missing (the build's and the tests' Debian packages: as root), builds
# with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test through
# CTest on Qt's offscreen platform.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
ziq_setup "${ZIQ_TEST_PACKAGES[@]}"

build="$root/build-test"
[ -f "$build/CMakeCache.txt" ] ||
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZIQ_SANITIZE=ON -DZIQ_BENCH=OFF >/dev/null
# Everything runs here, the Debian package too, which a plain ctest leaves out.
cmake -S "$root" -B "$build" -DZIQ_PACKAGE_TEST=ON >/dev/null
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j2 --timeout 300
