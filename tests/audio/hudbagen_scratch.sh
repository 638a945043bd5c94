#!/usr/bin/env bash
# hudbagen's raw scratch file: made under a fresh name in the folder it is given (the build tree),
# never under a name that could be foreseen and a link planted at, and removed at the end.
#   hudbagen_scratch.sh HUDBAGEN INPUT.MID
set -euo pipefail
hudbagen=$(realpath "$1")
midi=$(realpath "$2")
prostor=$(mktemp -d)
trap 'rm -rf "$prostor"' EXIT
mkdir "$prostor/tmp" "$prostor/vystup" "$prostor/sestaveni"
printf 'tajne' > "$prostor/obet"
chmod 600 "$prostor/obet"

# The tool once wrote $TMPDIR/hudbagen-<pid>.raw. exec keeps the shell's pid, so links under
# that name (and in the build tree) are in place for the very process that renders.
TMPDIR="$prostor/tmp" bash -c '
    ln -s "$1/obet" "$TMPDIR/hudbagen-$$.raw"
    ln -s "$1/obet" "$1/sestaveni/hudbagen-$$.raw"
    cd "$1/sestaveni"
    exec "$2" "$3" "$1/vystup" "$1/sestaveni"' _ "$prostor" "$hudbagen" "$midi"

chyba=0
if [ "$(cat "$prostor/obet")" != tajne ] || [ "$(stat -c %a "$prostor/obet")" != 600 ]; then
    echo "FAIL: the file behind a planted link was written" >&2
    chyba=1
fi
for slozka in tmp sestaveni; do
    # Only the planted link is left: no scratch file stays behind, none was made in TMPDIR.
    if [ "$(find "$prostor/$slozka" -mindepth 1 | wc -l)" != 1 ] ||
       [ -z "$(find "$prostor/$slozka" -mindepth 1 -type l)" ]; then
        echo "FAIL: $slozka holds $(ls -A "$prostor/$slozka")" >&2
        chyba=1
    fi
done
if [ "$(find "$prostor/vystup" -name '*.flac' -size +1k | wc -l)" != 1 ]; then
    echo "FAIL: no rendering in the output folder" >&2
    chyba=1
fi
[ $chyba = 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $chyba
