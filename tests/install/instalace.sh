#!/usr/bin/env bash
# cmake --install into a prefix with a blank in its path, then: the program folder holds the
# executable and every data file of the build's program folder, the launcher starts the real
# executable also through a symlink, the desktop entry and the icons are in place.
#   instalace.sh <build directory> <program directory of the build>
set -euo pipefail
build=$1
program=$2
koren=$(mktemp -d)
hra=""
trap '[ -n "$hra" ] && kill "$hra" 2>/dev/null; rm -rf "$koren"' EXIT
prefix="$koren/můj prefix"
chyba() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

slozka="$prefix/lib/kolvar"
[ -x "$slozka/kolvar" ] || chyba "no executable in $slozka"
[ -w "$slozka" ] || chyba "the program folder is not writable"
while IFS= read -r -d '' soubor; do
    jmeno=${soubor#"$program"/}
    [ "$jmeno" = KOLVAR.TOP ] && continue
    cmp -s "$soubor" "$slozka/$jmeno" || chyba "$jmeno not installed into the program folder"
done < <(find "$program" -type f -print0)
[ ! -e "$slozka/KOLVAR.TOP" ] || chyba "a best-players file was shipped"

spoustec="$prefix/bin/kolvar"
[ -x "$spoustec" ] || chyba "no launcher $spoustec"
ln -s "$spoustec" "$koren/odkaz"
for cesta in "$spoustec" "$koren/odkaz"; do
    "$cesta" >/dev/null 2>&1 &
    hra=$!
    sleep 1
    [ "$(readlink "/proc/$hra/exe")" = "$slozka/kolvar" ] ||
        chyba "$cesta does not run $slozka/kolvar"
    kill "$hra"
    wait "$hra" 2>/dev/null || true
    hra=""
done

plocha="$prefix/share/applications/kolvar.desktop"
[ -f "$plocha" ] || chyba "no desktop entry"
for radek in '[Desktop Entry]' 'Type=Application' 'Name=KOLVAR' 'Icon=kolvar' \
    'Categories=Game;ArcadeGame;' "Exec=\"$spoustec\"" "TryExec=$spoustec"; do
    grep -qxF "$radek" "$plocha" || chyba "desktop entry lacks: $radek"
done
grep -q '^Comment=.*[áéíóúůýčďěňřšťž]' "$plocha" || chyba "the comment is not Czech"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$plocha"; fi

for n in 32 64 128 256; do
    ikona="$prefix/share/icons/hicolor/${n}x${n}/apps/kolvar.png"
    [ -f "$ikona" ] || chyba "no icon $ikona"
    hlavicka=$(od -An -tx1 -j16 -N8 "$ikona" | tr -d ' \n')
    [ "$hlavicka" = "$(printf '%08x%08x' "$n" "$n")" ] || chyba "$ikona is not ${n}x${n}"
done
echo "installed tree OK"
