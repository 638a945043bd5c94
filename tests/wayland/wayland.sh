#!/usr/bin/env bash
# The game natively on a Wayland compositor: a headless weston with a private runtime folder, no
# X11 display. The compositor's screenshot must show the board's tiles, at the remembered size ×2
# twice as large, and the game must end on SIGTERM without an abort.
#
# Headless weston has no input devices: no key (Ctrl+2, P) and no change of focus can be sent,
# so the size is changed through the remembered choice, which takes the same path as Ctrl+2.
#
#   wayland.sh BUILD/bin/kolvar BUILD/tests/najdi_dlazdice
set -euo pipefail
hra=$1
najdi=$2

pracovni=$(mktemp -d)
weston_pid=
hra_pid=
uklid() {
    [ -n "$hra_pid" ] && kill "$hra_pid" 2>/dev/null || true
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$pracovni"
}
trap uklid EXIT
chyba() { echo "FAIL: $*" >&2; exit 1; }

mkdir -m 700 "$pracovni/run" "$pracovni/home" "$pracovni/snimky"
export XDG_RUNTIME_DIR=$pracovni/run HOME=$pracovni/home
export XDG_CONFIG_HOME=$pracovni/home/.config XDG_DATA_HOME=$pracovni/home/.local/share
export SDL_AUDIODRIVER=dummy
unset DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE

weston --backend=headless-backend.so --use-pixman --no-config --socket=kolvar --debug \
    --width=1600 --height=1100 --idle-time=0 --log="$pracovni/weston.log" &
weston_pid=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/kolvar" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/kolvar" ] || chyba "weston did not start: $(cat "$pracovni/weston.log")"
export WAYLAND_DISPLAY=kolvar

# A screenshot through the compositor, checked for tiles drawn zoom times larger.
snimek() {
    rm -f "$pracovni"/snimky/*.png
    (cd "$pracovni/snimky" && weston-screenshooter) || chyba "weston-screenshooter failed"
    local soubor
    soubor=$(ls "$pracovni"/snimky/*.png)
    "$najdi" "$soubor" "$1"
}

# Runs the game until its board has filled with the attract mode's tiles; checks the box around
# them; then ends it with SIGTERM.
hraj() {
    local zoom=$1 platforma=$2
    if [ -n "$platforma" ]; then
        QT_QPA_PLATFORM=$platforma "$hra" >"$pracovni/hra.log" 2>&1 &
    else
        "$hra" >"$pracovni/hra.log" 2>&1 &
    fi
    hra_pid=$!
    local vysledek= dlazdic=0 sirka=0 vyska=0
    for _ in $(seq 20); do
        sleep 1
        kill -0 "$hra_pid" 2>/dev/null || chyba "the game ended: $(cat "$pracovni/hra.log")"
        vysledek=$(snimek "$zoom")
        read -r _ dlazdic _ sirka _ vyska <<<"$vysledek"
        [ "$sirka" -ge $((600 * zoom)) ] && [ "$vyska" -ge $((360 * zoom)) ] && break
    done
    echo "zoom $zoom${platforma:+, QT_QPA_PLATFORM=$platforma}: $vysledek"
    [ "$dlazdic" -ge 100 ] || chyba "no board in the screenshot at ×$zoom: $vysledek"
    [ "$sirka" -le $((620 * zoom)) ] && [ "$vyska" -le $((380 * zoom)) ] ||
        chyba "the board is larger than 620 × 380 × $zoom: $vysledek"
    [ "$sirka" -ge $((600 * zoom)) ] && [ "$vyska" -ge $((360 * zoom)) ] ||
        chyba "the board is not shown at ×$zoom: $vysledek"
    kill -TERM "$hra_pid"
    local stav=0
    wait "$hra_pid" || stav=$?
    hra_pid=
    # Ended by the signal itself (128 + 15), not by an abort (134) or a crash.
    [ "$stav" -eq 143 ] || [ "$stav" -eq 0 ] || chyba "exit status $stav: $(cat "$pracovni/hra.log")"
    if grep -Ei 'abort|reinstall|could not|failed|wl_display|protocol error' "$pracovni/hra.log"; then
        chyba "the game complained"
    fi
}

# Natively, asked for by name.
hraj 1 wayland
# The remembered size ×2, the platform chosen by the toolkit from WAYLAND_DISPLAY alone.
mkdir -p "$XDG_CONFIG_HOME/kolvar"
printf '[General]\nVelikost=2\n' >"$XDG_CONFIG_HOME/kolvar/kolvar.conf"
hraj 2 ""
grep -qx 'Velikost=2' "$XDG_CONFIG_HOME/kolvar/kolvar.conf" || chyba "the size was not kept"
echo "OK"
