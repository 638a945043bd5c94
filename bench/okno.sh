#!/usr/bin/env bash
# The game against the floors: runs build/bin/kolvar, the bare Qt window (bench/HoleOkno.cpp) and
# the floor of its work (bench/PodlahaHry.cpp) alternately on a virtual X display and prints their
# start-up, memory and CPU as ratios.
# Needs the build (./run.sh or ./bench.sh), xvfb and xdotool.
#
#   bench/okno.sh [--json] [--runs N] [--build DIR] [--before BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 bench/okno.py "$@"
