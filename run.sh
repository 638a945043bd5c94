#!/usr/bin/env bash
# Installs what the game needs and is missing, builds the game and its data (no tests), and
# starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
kolvar_priprav hra
cmake --build build --target kolvar_hra
exec build/bin/kolvar "$@"
