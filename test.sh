#!/usr/bin/env bash
# Installs what is missing for the game and its tests, builds everything, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
kolvar_priprav vse
cmake --build build
cd build
ctest --output-on-failure -j2 "$@"
