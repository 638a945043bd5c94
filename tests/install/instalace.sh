#!/usr/bin/env bash
# cmake --install into a prefix with a blank in its path, as a player installs into ~/.local:
# the game in <prefix>/games, exactly the build's maps, music and chime in
# <prefix>/share/games/kolvar (no best-players file), the desktop entry naming the installed game,
# the icons, the AppStream metadata, the manual page and the copyright file; and the installed
# game, started from there, reads its data from the installed data folder.
#   instalace.sh <build directory> <program directory of the build>
set -euo pipefail
build=$1
program=$2
koren=$(mktemp -d)
hra=""
trap 'if [ -n "$hra" ]; then kill "$hra"; wait "$hra" || true; fi 2>/dev/null; rm -rf "$koren"' EXIT
prefix="$koren/můj prefix"
chyba() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

spusteni="$prefix/games/kolvar"
[ -x "$spusteni" ] || chyba "no executable $spusteni"
data="$prefix/share/games/kolvar"
for jmeno in GMNUTRAC.MID CHIMES.WAV UROVEN1.MAP; do
    [ -f "$data/$jmeno" ] || chyba "no $jmeno in $data"
done
for soubor in "$data"/*; do
    jmeno=$(basename "$soubor")
    case "$jmeno" in
        *.MAP | GMNUTRAC.MID | GMNUTRAC-*.flac | CHIMES.WAV) ;;
        *) chyba "$jmeno does not belong in the data folder" ;;
    esac
    cmp -s "$soubor" "$program/$jmeno" || chyba "$jmeno differs from the build's"
done
for soubor in "$program"/*.MAP; do
    [ -f "$data/$(basename "$soubor")" ] || chyba "$(basename "$soubor") not installed"
done
[ ! -e "$prefix/lib/kolvar" ] && [ ! -e "$prefix/bin/kolvar" ] || chyba "the old program folder or launcher is installed"

plocha="$prefix/share/applications/kolvar.desktop"
[ -f "$plocha" ] || chyba "no desktop entry"
for radek in 'Type=Application' 'Name=KOLVAR' 'Icon=kolvar' 'Categories=Game;ArcadeGame;' \
    "Exec=\"$spusteni\" %f" "TryExec=$spusteni" 'MimeType=application/x-kolvar-replay;'; do
    grep -qxF "$radek" "$plocha" || chyba "desktop entry lacks: $radek"
done
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$plocha"; fi
# The recordings' type, known to the desktop by their name and their first bytes.
typ="$prefix/share/mime/packages/kolvar.xml"
grep -qF '<mime-type type="application/x-kolvar-replay">' "$typ" || chyba "no MIME type in $typ"
grep -qF '<glob pattern="*.kolvarrec"/>' "$typ" || chyba "no glob in $typ"
grep -qF 'value="KOLVAREC"' "$typ" || chyba "no magic in $typ"

for n in 32 64 128 256; do
    ikona="$prefix/share/icons/hicolor/${n}x${n}/apps/kolvar.png"
    [ -f "$ikona" ] || chyba "no icon $ikona"
    hlavicka=$(od -An -tx1 -j16 -N8 "$ikona" | tr -d ' \n')
    [ "$hlavicka" = "$(printf '%08x%08x' "$n" "$n")" ] || chyba "$ikona is not ${n}x${n}"
done
for soubor in share/metainfo/org.example.kolvar.metainfo.xml share/man/man6/kolvar.6.gz \
    share/man/cs/man6/kolvar.6.gz \
    share/doc/kolvar/copyright share/doc/kolvar/changelog.gz; do
    [ -f "$prefix/$soubor" ] || chyba "no $soubor"
done

# The game reads its music at start-up: its access time, set far back, moves on (relatime; a
# file system that keeps no access times leaves this unchecked).
stare=946684800
touch -a -d @$stare "$koren/zkouska"
cat "$koren/zkouska" >/dev/null
[ "$(stat -c %X "$koren/zkouska")" != $stare ] || stare=""
[ -z "$stare" ] || touch -a -d @$stare "$data/GMNUTRAC.MID"
mkdir -m 700 "$koren/beh"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$koren/domov" XDG_RUNTIME_DIR="$koren/beh" \
    "$spusteni" >/dev/null 2>&1 &
hra=$!
for _ in $(seq 50); do
    [ "$(stat -c %X "$data/GMNUTRAC.MID")" != "$stare" ] && break
    sleep 0.1
done
kill -0 "$hra" 2>/dev/null || chyba "the installed game did not start"
[ "$(readlink "/proc/$hra/exe")" = "$spusteni" ] || chyba "$spusteni is not what runs"
[ "$(stat -c %X "$data/GMNUTRAC.MID")" != "$stare" ] || chyba "the game did not read its music from $data"
echo "installed tree OK"
