#!/usr/bin/env bash
# Builds the game and runs its benchmarks; arguments go to Google Benchmark
# (e.g. ./bench.sh --benchmark_format=json).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
kolvar_priprav vse
cmake --build build --target bench_hra bench_okno
export SDL_AUDIODRIVER=dummy
build/bench/bench_hra "$@"
build/bench/bench_okno "$@"
