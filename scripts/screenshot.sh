#!/usr/bin/env bash
# Takes docs/screenshot.png from the real game: runs it on a virtual X display (Xvfb), starts a
# game with F2, steers the snake with the arrow keys while the computer snakes roam, and
# captures the main window, at the board size given (1, 2 or 3; Hra → Velikost), with the number
# of players given (1-4; Hra → Hráči; player 2 steers with W A S D). Needs the build (./run.sh or
# cmake --build build), xvfb, xdotool and imagemagick.
#
#   scripts/screenshot.sh [output.png] [size] [players]
set -euo pipefail
cd "$(dirname "$0")/.."
vystup=${1:-docs/screenshot.png}
velikost=${2:-1}
case "$velikost" in 1 | 2 | 3) ;; *) echo "size is 1, 2 or 3" >&2; exit 1 ;; esac
hracu=${3:-1}
case "$hracu" in 1 | 2 | 3 | 4) ;; *) echo "players are 1 to 4" >&2; exit 1 ;; esac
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
# The number of players, as if chosen in Hra → Hráči before.
mkdir -p "$XDG_CONFIG_HOME/kolvar"
printf '[General]\nHracu=%s\n' "$hracu" >"$XDG_CONFIG_HOME/kolvar/kolvar.conf"

# The main window and the game's plain messages share the game's name (in the language of the
# locale, LANG=en_US.UTF-8 for the English game, sk_SK or de_DE for the others): the main window
# is the wide one. xdotool reads the title's Latin-1 form and turns each of the UTF-8 bytes of
# "für" into a character of its own: the "ü" is four bytes by then.
nazev='^KOLVAR (pro|for|pre|f[^ ]+r) Linux$'
sirka() { xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'; }
okna() {
    local w
    for w in $(xdotool search --onlyvisible --name "$nazev" 2>/dev/null); do
        if [ "$1" = hlavni ] && [ "$(sirka "$w")" -ge 600 ]; then echo "$w"; fi
        if [ "$1" = box ] && [ "$(sirka "$w")" -lt 600 ]; then echo "$w"; fi
    done
}
okno_hry() { okna hlavni | head -n1; }
chyba() { xdotool search --onlyvisible --name '^(Chyba|Error|Fehler)$' 2>/dev/null | head -n1 || true; }
hlaseni() { okna box | head -n1; }

# A random start can put the snake facing a wall; then the level restarts after a message.
# Try a few starts and keep the first picture in which the game is still running.
smery=(Up Right Down Left)
wasd=(w d s a) # the same turns for player 2
for pokus in 1 2 3 4 5 6; do
    "$program/kolvar" >/dev/null 2>&1 &
    hra_pid=$!
    okno=""
    for _ in $(seq 100); do
        okno=$(okno_hry)
        [ -n "$okno" ] && break
        sleep 0.1
    done
    [ -n "$okno" ] || { echo "the game window did not appear" >&2; exit 1; }
    sleep 1
    xdotool windowfocus --sync "$okno" 2>/dev/null || true
    if [ "$velikost" != 1 ]; then
        xdotool key --clearmodifiers "ctrl+$velikost"
        sleep 0.5
    fi
    xdotool key --clearmodifiers F2
    sleep 1
    # Two turns: the snake leaves its start piece and bends once, the computer snakes follow.
    prvni=${smery[$(((pokus - 1) % 4))]}
    druhy=${smery[$((pokus % 4))]}
    xdotool key --clearmodifiers "$prvni"
    [ "$hracu" -ge 2 ] && xdotool key --clearmodifiers "${wasd[$((pokus % 4))]}"
    sleep 0.6
    xdotool key --clearmodifiers "$druhy"
    [ "$hracu" -ge 2 ] && xdotool key --clearmodifiers "${wasd[$(((pokus + 1) % 4))]}"
    sleep 0.6
    if [ -n "$(chyba)" ]; then
        echo "the game reported an error (are the maps built?); no screenshot written" >&2
        exit 1
    fi
    if [ -z "$(hlaseni)" ]; then
        mkdir -p "$(dirname "$vystup")"
        import -window "$okno" "$vystup"
        # A crash's box that came while the picture was taken covers part of it (black, without
        # a compositor): such a picture is no good either.
        if [ -z "$(hlaseni)" ]; then
            echo "wrote $vystup (attempt $pokus)"
            exit 0
        fi
        rm -f "$vystup"
    fi
    kill "$hra_pid" 2>/dev/null || true
    wait "$hra_pid" 2>/dev/null || true
    hra_pid=""
done
echo "every attempt ended in a crash; no screenshot written" >&2
exit 1
