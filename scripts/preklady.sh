#!/usr/bin/env bash
# Refreshes the translation sources i18n/kolvar_*.ts from every text marked in src/: new texts
# come in unfinished, texts gone from the sources go out. Czech is the source language, so a new
# text gets its Czech translation at once (the text itself); plural forms and every other
# language are then written in Qt Linguist (`linguist i18n/kolvar_en.ts`) or in the file.
#
#   scripts/preklady.sh            refresh i18n/*.ts
#   scripts/preklady.sh --kontrola fail when a text lacks a finished translation or one is obsolete
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
# The rules' texts are marked by Tr(), shaped like the toolkit's translate().
volby=(-tr-function-alias translate+=Tr -locations none -source-language cs -extensions cpp,h)
ts=(i18n/kolvar_*.ts)

if [ "${1:-}" = --kontrola ]; then
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    cp "${ts[@]}" "$tmp/"
    "$LUPDATE" -silent "${volby[@]}" src -ts "$tmp"/kolvar_*.ts >"$tmp/lupdate.log" 2>&1 || {
        cat "$tmp/lupdate.log"
        exit 1
    }
    chyb=0
    for f in "$tmp"/kolvar_*.ts; do
        jmeno=$(basename "$f")
        if ! cmp -s "$f" "i18n/$jmeno"; then
            echo "$jmeno: out of date with the sources (run scripts/preklady.sh):"
            diff "i18n/$jmeno" "$f" | head -40
            chyb=1
        fi
        n=$(grep -c 'type="\(unfinished\|vanished\|obsolete\)"' "$f" || true)
        if [ "$n" -ne 0 ]; then
            echo "$jmeno: $n texts unfinished or obsolete:"
            grep -B3 'type="\(unfinished\|vanished\|obsolete\)"' "$f" | grep '<source>' | head -40
            chyb=1
        fi
    done
    [ "$chyb" -eq 0 ] && echo "translations complete: ${ts[*]}"
    exit "$chyb"
fi

"$LUPDATE" -no-obsolete "${volby[@]}" src -ts "${ts[@]}"
# Czech: the text itself, except plural forms, which need the three Czech forms written.
python3 - i18n/kolvar_cs.ts <<'PY'
import re, sys
p = sys.argv[1]
s = open(p, encoding="utf-8").read()
def dopln(m):
    zprava = m.group(0)
    if 'numerus="yes"' in zprava or 'type="unfinished"' not in zprava:
        return zprava
    zdroj = re.search(r"<source>(.*?)</source>", zprava, re.S).group(1)
    return re.sub(r'<translation type="unfinished">.*?</translation>|<translation type="unfinished"/>',
                  lambda _: "<translation>" + zdroj + "</translation>", zprava, flags=re.S)
s = re.sub(r"<message[ >].*?</message>", dopln, s, flags=re.S)
open(p, "w", encoding="utf-8").write(s)
PY
