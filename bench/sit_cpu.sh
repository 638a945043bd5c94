#!/usr/bin/env bash
# What a network game costs the whole program: the main window's CPU per second of play in a local
# game of four and in a network game of four machines it hosts (bench/SitovaZatez.cpp), the three
# guests (the tests' headless players) joining through a relay of 150 ms round trip, ±20 ms and
# 10 % loss. On Qt's offscreen platform, loopback only. Needs the build (./bench.sh builds it).
#
#   bench/sit_cpu.sh [--build DIR] [seconds of play]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if [ "${1:-}" = --build ]; then
    build=$2
    shift 2
fi
sekund=${1:-20}
d=$(mktemp -d)
pids=()
uklid() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$d"
}
trap uklid EXIT
env QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} SDL_AUDIODRIVER=dummy "$build/bench/sitova_zatez" "$d/port" "$sekund" &
zatez=$!
# port_z FILE: the port a program wrote there, waited for (the local game comes first).
port_z() {
    for _ in $(seq $((10 * (sekund + 30)))); do
        [ -s "$1" ] && { cat "$1"; return 0; }
        kill -0 "$zatez" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
port=$(port_z "$d/port") || { wait "$zatez"; exit 1; }
"$build/tests/rele" "$d/rele-port" "$port" 150 20 10 $((sekund + 60)) &
pids+=($!)
cil=$(port_z "$d/rele-port") || exit 1
verze=$(sed -n 's/^project(kolvar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
for g in 1 2 3; do
    "$build/tests/sitovy_hrac" --join "127.0.0.1:$cil" --mapy "$d" --vystup "$d/$g" --semeno "$g" \
        --tik 80 --verze "$verze" --nejdele $((sekund + 60)) >/dev/null 2>&1 &
    pids+=($!)
done
wait "$zatez"
