#!/usr/bin/env bash
# What watching game controllers costs: the attract mode's CPU without the controller code, with
# it and no controller, and with one of SDL's virtual controllers attached; then the time from a
# press to the key in the game's queue (bench/OvladacZatez.cpp). On Qt's offscreen platform.
# Needs the build (./bench.sh).
#
#   bench/ovladac.sh [--build DIR] [milliseconds per figure]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if [ "${1:-}" = --build ]; then
    build=$2
    shift 2
fi
exec env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$build/bench/ovladac_zatez" "$@"
