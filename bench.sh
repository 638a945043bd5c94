#!/usr/bin/env bash
# Builds the game and runs its benchmarks; arguments go to Google Benchmark
# (e.g. ./bench.sh --benchmark_format=json). bench/okno.sh measures the whole game against a
# bare window.
set -euo pipefail
cd "$(dirname "$0")"
# What the set-up and the build print goes to stderr: stdout is the benchmarks' alone.
. scripts/setup.sh
kolvar_priprav vse >&2
cmake --build build --target kolvar_hra bench_hra bench_okno bench_sit hole_okno sitova_zatez sitovy_hrac rele >&2
export SDL_AUDIODRIVER=dummy
programy=(build/bench/bench_hra build/bench/bench_okno build/bench/bench_sit)

json=false
for a in "$@"; do [ "$a" = "--benchmark_format=json" ] && json=true; done
if ! $json; then
    for p in "${programy[@]}"; do "$p" "$@"; done
    exit 0
fi

# One JSON document, as the comparison tools read it: the first program's context, the
# benchmarks of all of them.
vysledky=$(mktemp -d)
trap 'rm -rf "$vysledky"' EXIT
soubory=()
for p in "${programy[@]}"; do
    soubory+=("$vysledky/$(basename "$p").json")
    "$p" "$@" >"${soubory[-1]}"
done
python3 - "${soubory[@]}" <<'PY'
import json, sys
dokumenty = [json.load(open(soubor)) for soubor in sys.argv[1:]]
spolecny = dokumenty[0]
spolecny["context"]["executables"] = [d["context"]["executable"] for d in dokumenty]
spolecny["benchmarks"] = [b for d in dokumenty for b in d["benchmarks"]]
json.dump(spolecny, sys.stdout, indent=2)
print()
PY
