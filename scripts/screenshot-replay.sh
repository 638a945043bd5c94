#!/usr/bin/env bash
# Takes docs/screenshot-replay.png from the real game: on a virtual X display (Xvfb) it plays a
# game for a while with the arrow keys, cancels it, saves its recording (Hra → Uložit záznam...),
# then starts the game again with --replay on that file, switches the replay to ×2 and captures
# the main window. Needs the build, xvfb, xdotool and imagemagick.
#
#   scripts/screenshot-replay.sh [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."
vystup=${1:-docs/screenshot-replay.png}
program=${KOLVAR_BIN_DIR:-build/bin}

for nastroj in Xvfb xdotool import; do
    command -v "$nastroj" >/dev/null || { echo "missing: $nastroj" >&2; exit 1; }
done
[ -x "$program/kolvar" ] || { echo "build the game first: $program/kolvar is missing" >&2; exit 1; }

# A scratch home, so the player's own table of best players and settings stay untouched.
pracovni=$(mktemp -d)
xvfb_pid=""
hra_pid=""
uklid() {
    [ -n "$hra_pid" ] && kill "$hra_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$pracovni"
}
trap uklid EXIT
export HOME="$pracovni" XDG_DATA_HOME="$pracovni/data" XDG_CONFIG_HOME="$pracovni/config"

# Xvfb picks a free display number itself and reports it.
Xvfb -displayfd 5 -screen 0 2560x1600x24 -nolisten tcp 5>"$pracovni/.display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$pracovni/.display" ] && break
    sleep 0.1
done
[ -s "$pracovni/.display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$pracovni/.display")"
export SDL_AUDIODRIVER=dummy
# The size chosen here must not become the player's remembered choice.
export XDG_CONFIG_HOME="$pracovni/.config"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# The main window and the game's plain messages share the game's name (in the language of the
# locale, LANG=en_US.UTF-8 for the English game): the main window is the wide one.
nazev='^KOLVAR (pro|for) Linux$'
sirka() { xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'; }
okna() {
    local w
    for w in $(xdotool search --onlyvisible --name "$nazev" 2>/dev/null); do
        if [ "$1" = hlavni ] && [ "$(sirka "$w")" -ge 600 ]; then echo "$w"; fi
        if [ "$1" = box ] && [ "$(sirka "$w")" -lt 600 ]; then echo "$w"; fi
    done
}
okno_hry() { okna hlavni | head -n1; }
chyba() { xdotool search --onlyvisible --name '^(Chyba|Error)$' 2>/dev/null | head -n1 || true; }
hlaseni() { okna box | head -n1; }

cekej_na_okno() {
    okno=""
    for _ in $(seq 100); do
        okno=$(okno_hry)
        [ -n "$okno" ] && break
        sleep 0.1
    done
    [ -n "$okno" ] || { echo "the game window did not appear" >&2; exit 1; }
    sleep 1
    xdotool windowfocus --sync "$okno" 2>/dev/null || true
}

# A game of a few seconds; the boxes after a lost life are answered as they come.
zaznam="$pracovni/hra.kolvarrec"
"$program/kolvar" >/dev/null 2>&1 &
hra_pid=$!
cekej_na_okno
xdotool key --clearmodifiers F2
sleep 0.5
smery=(Up Right Down Left Up Left Down Right)
for krok in $(seq 0 15); do
    box=$(hlaseni)
    if [ -n "$box" ]; then
        xdotool key --clearmodifiers Return 2>/dev/null || true
        sleep 0.3
    fi
    xdotool key --clearmodifiers "${smery[$((krok % 8))]}"
    sleep 0.4
done
# Cancelled, or over: its last box answered.
xdotool key --clearmodifiers Escape
sleep 0.5
# A game over asks for the name for the best players, then shows them.
for _ in 1 2 3 4 5; do
    if [ -n "$(xdotool search --onlyvisible --name '^Nejlepší hráč$' 2>/dev/null)" ]; then
        xdotool key --clearmodifiers ctrl+a
        xdotool type --delay 20 "Eva"
        xdotool key --clearmodifiers Return
    elif [ -n "$(hlaseni)" ] ||
        [ -n "$(xdotool search --onlyvisible --name '^Nejlepší hráči$' 2>/dev/null)" ]; then
        xdotool key --clearmodifiers Return 2>/dev/null || true
    else
        break
    fi
    sleep 0.7
done
# Hra → Uložit záznam... and the file's path typed into the dialog. Without a window manager
# the closed dialogs leave the focus nowhere.
xdotool windowfocus --sync "$okno" 2>/dev/null || true
xdotool key --clearmodifiers alt+h
sleep 0.3
xdotool key --clearmodifiers u
sleep 1
xdotool type --delay 20 "$zaznam"
xdotool key --clearmodifiers Return
for _ in $(seq 50); do
    [ -s "$zaznam" ] && break
    sleep 0.1
done
[ -s "$zaznam" ] || { echo "the recording was not saved" >&2; exit 1; }
kill "$hra_pid" 2>/dev/null || true
wait "$hra_pid" 2>/dev/null || true

# The replay, from the command line, at ×2 a moment after it began.
"$program/kolvar" --replay "$zaznam" >/dev/null 2>&1 &
hra_pid=$!
cekej_na_okno
sleep 1.5
xdotool key --clearmodifiers 2
sleep 1
mkdir -p "$(dirname "$vystup")"
import -window "$okno" "$vystup"
echo "wrote $vystup"
