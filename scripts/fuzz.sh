#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while (default 600 s),
# adding what they find to the corpus in tests/fuzz/, which the test suite replays.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
source "$root/scripts/setup.sh"
ziq_setup clang libclang-rt-dev

build="$root/build-fuzz"
[ -f "$build/CMakeCache.txt" ] ||
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZIQ_FUZZ=ON -DZIQ_SANITIZE=ON -DZIQ_BENCH=OFF >/dev/null
cmake --build "$build" --target ini_read_fuzzer netsales_load_fuzzer file_text_fuzzer
for target in ini_read netsales_load file_text; do
  "$build/tests/${target}_fuzzer" -max_total_time="$seconds" -max_len=4096 \
    -dict="$root/tests/fuzz/ini.dict" -print_final_stats=1 "$root/tests/fuzz/${target}_corpus"
done
