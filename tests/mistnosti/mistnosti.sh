#!/usr/bin/env bash
# Fails when a source includes a header of a room above its own: the core's folders in the order
# base → board → snakes → editor/scores → game → replay → net, then the window layer's rooms, startup at the top
# and the rooms that only serve the others at the bottom. Rooms of one rank may not include each
# other either, so that each can be read without its neighbours.
set -euo pipefail
src=${1:?usage: mistnosti.sh SRC}
cd "$src"

# A lower rank stands higher: it may include the rooms of higher ranks.
declare -A rank=(
    [ui/startup]=0 [ui/controllers]=1 [ui/net]=1 [ui/window]=2 [ui/menus]=3 [ui/dialogs]=3
    [ui/look]=4 [ui/settings]=4 [ui/sdl]=4
    [net]=8 [replay]=9 [game]=10 [editor]=11 [scores]=11 [snakes]=12 [board]=13 [base]=14
)

room_of() {
    local path=$1
    case "$path" in
    ui/*) echo "${path%/*}" ;;
    *) echo "${path%%/*}" ;;
    esac
}

chyb=0
while IFS= read -r soubor; do
    od=$(room_of "$soubor")
    if [ -z "${rank[$od]+x}" ]; then
        echo "$soubor: in no known room ($od)"
        chyb=1
        continue
    fi
    while IFS= read -r hlavicka; do
        do=$(room_of "$hlavicka")
        [ "$do" = "$od" ] && continue
        if [ -z "${rank[$do]+x}" ]; then
            echo "$soubor includes $hlavicka, in no known room"
            chyb=1
        elif [ "${rank[$do]}" -le "${rank[$od]}" ]; then
            echo "$soubor ($od) includes $hlavicka ($do): not downwards"
            chyb=1
        fi
    done < <(sed -n 's/^#include "\([a-z]*\/[^"]*\)".*/\1/p' "$soubor")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

[ "$chyb" -eq 0 ] && echo "every include points downwards"
exit "$chyb"
