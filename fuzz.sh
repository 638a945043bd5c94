#!/usr/bin/env bash
# Fuzzes the map, high-score, MIDI length and game recording readers and the network messages'
# decoder for the given number of seconds each (default 60).
# Crashing inputs land in fuzz/crashes/; copy them to tests/regressions/ to keep them as tests.
set -euo pipefail
cd "$(dirname "$0")"
seconds=${1:-60}
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'ok installed'; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y clang libclang-rt-14-dev cmake ninja-build
fi
cmake -S . -B build-fuzz -G Ninja -DKOLVAR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz
mkdir -p fuzz/crashes
for target in MapaFuzz TabulkaFuzz DelkaMidiFuzz NahravkaFuzz ProtokolFuzz; do
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    [ -d "fuzz/seeds/$target" ] && cp -n fuzz/seeds/$target/* "$corpus"/ 2>/dev/null || true
    echo "== $target for $seconds s"
    build-fuzz/fuzz/$target "$corpus" -max_total_time="$seconds" -artifact_prefix=fuzz/crashes/$target- \
        -print_final_stats=1 2>&1 | grep -E 'stat::number_of_executed_units|stat::peak_rss|ERROR|SUMMARY|Done' || true
done
