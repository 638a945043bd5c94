#!/usr/bin/env bash
# Takes docs/screenshot-tmave.png: the real game in a dark desktop theme (GTK's Adwaita dark
# through Qt's GTK 3 platform theme) on a virtual X display with a window manager (openbox):
# a paused game with its status line, the best players, the about box and the rules, side by
# side. The game's own surfaces keep their colours; the menus follow the theme. Needs the build,
# xvfb, openbox, xdotool, imagemagick, qt6-gtk-platformtheme and gnome-themes-extra.
#
#   scripts/screenshot-tmave.sh [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."
vystup=${1:-docs/screenshot-tmave.png}
program=${KOLVAR_BIN_DIR:-build/bin}

for nastroj in Xvfb openbox xdotool import convert; do
    command -v "$nastroj" >/dev/null || { echo "missing: $nastroj" >&2; exit 1; }
done
[ -x "$program/kolvar" ] || { echo "build the game first: $program/kolvar is missing" >&2; exit 1; }

pracovni=$(mktemp -d)
pids=()
uklid() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$pracovni"
}
trap uklid EXIT
export HOME="$pracovni" XDG_DATA_HOME="$pracovni/data" XDG_CONFIG_HOME="$pracovni/config"
export XDG_RUNTIME_DIR="$pracovni/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

Xvfb -displayfd 5 -screen 0 1600x1000x24 -nolisten tcp 5>"$pracovni/.display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$pracovni/.display" ] && break; sleep 0.1; done
[ -s "$pracovni/.display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$pracovni/.display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# The rules share the main window's title: a window already found is not found again.
hlavni=""
okno() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "${hlavni:-none}" | head -n1 || true
}
pockej() {
    local id=""
    for _ in $(seq 50); do id=$(okno "$1"); [ -n "$id" ] && break; sleep 0.1; done
    [ -n "$id" ] || { echo "no window \"$1\"" >&2; exit 1; }
    sleep 0.5
    echo "$id"
}

"$program/kolvar" >/dev/null 2>&1 &
pids+=($!)
hlavni=$(pockej '^KOLVAR pro Linux$')
xdotool windowfocus --sync "$hlavni" 2>/dev/null || true
xdotool key --clearmodifiers F2
sleep 0.5
xdotool key --clearmodifiers Up
sleep 0.8
xdotool key --clearmodifiers p
sleep 0.3
import -window "$hlavni" "$pracovni/1.png"

# Each dialog over the paused game, captured, then closed with Return (its OK).
snimej() {
    local klavesy=$1 nazev=$2 soubor=$3
    xdotool key --clearmodifiers $klavesy
    local id
    id=$(pockej "$nazev")
    import -window "$id" "$soubor"
    xdotool key --clearmodifiers Return
    sleep 0.3
}
# A menu opens before its item's letter is typed.
xdotool key --clearmodifiers alt+h
sleep 0.5
snimej "p" '^Nejlepší hráči$' "$pracovni/2.png"
xdotool key --clearmodifiers alt+v
sleep 0.5
snimej "o" '^O hře KOLVAR$' "$pracovni/3.png"
snimej "F1" '^KOLVAR pro Linux$' "$pracovni/4.png"

mkdir -p "$(dirname "$vystup")"
convert -background '#303030' \( "$pracovni/1.png" \( "$pracovni/2.png" "$pracovni/3.png" \
    -gravity north -splice 0x12 -append \) -gravity north +append \) "$pracovni/4.png" \
    -gravity northwest -splice 12x12 -append "$vystup"
echo "wrote $vystup"
