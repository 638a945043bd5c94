#!/usr/bin/env bash
# The X server goes away under the running game (a logout, a server that died): idle, with the
# rules open, in play. The game ends with one line on stderr and status 1, without an abort
# (status 134), a core file in its program folder or a hang. A compositor socket that never
# answers beside a working X server does not keep the game from starting on X11.
#
#   ztraceny_displej.sh BUILD/bin/kolvar BUILD/tests/falesny_soket
set -uo pipefail
pracovni=$(mktemp -d)
xserver=
server=
uklid() {
    [ -n "$xserver" ] && kill "$xserver" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$pracovni"
}
trap uklid EXIT
mkdir -m 700 "$pracovni/run" "$pracovni/program" "$pracovni/home"
# With its maps, music and chime: the music plays while the display goes.
cp "$1" "$(dirname "$1")"/*.MAP "$(dirname "$1")"/*.MID "$(dirname "$1")"/*.flac \
    "$(dirname "$1")"/*.WAV "$pracovni/program/"
selhani=0

spust_x() {
    rm -f "$pracovni/displej"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$pracovni/displej" \
        2>"$pracovni/xvfb.log" &
    xserver=$!
    for _ in $(seq 100); do
        [ -s "$pracovni/displej" ] && break
        sleep 0.1
    done
    displej=:$(cat "$pracovni/displej")
}

# case: name, keys pressed once the window shows (or "-"), env...
pripad() {
    local nazev=$1 klavesy=$2
    shift 2
    spust_x
    (cd "$pracovni" && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        DISPLAY="$displej" XDG_RUNTIME_DIR="$pracovni/run" HOME="$pracovni/home" \
        SDL_AUDIODRIVER=dummy "$@" timeout 30 "$pracovni/program/kolvar" \
        >/dev/null 2>"$pracovni/err") &
    local hra=$!
    local okno=
    # Bounded by the game's own time-out: a busy machine may take seconds to show the window.
    for _ in $(seq 250); do
        okno=$(DISPLAY=$displej xdotool search --onlyvisible --name '^KOLVAR' 2>/dev/null | head -n1)
        [ -n "$okno" ] && break
        sleep 0.1
    done
    sleep 1
    if [ "$klavesy" != - ]; then
        DISPLAY=$displej xdotool windowfocus --sync "$okno" 2>/dev/null
        for k in $klavesy; do
            DISPLAY=$displej xdotool key --clearmodifiers "$k"
            sleep 0.5
        done
    fi
    kill "$xserver"
    wait "$xserver" 2>/dev/null
    xserver=
    wait "$hra"
    local s=$?
    local chyba=
    [ -n "$okno" ] || chyba+=" no window;"
    [ "$s" -eq 1 ] || chyba+=" status $s, not 1;"
    # Qt's own warning when the server goes while the window's icon is being set is not the game's.
    [ "$(grep -vc '^Ignoring window icon: ' "$pracovni/err")" -eq 1 ] ||
        chyba+=" stderr: $(cat "$pracovni/err");"
    grep -qi 'terminate\|abort' "$pracovni/err" && chyba+=" an abort;"
    ls "$pracovni"/program/core* "$pracovni"/core* >/dev/null 2>&1 && chyba+=" a core dump;"
    if [ -n "$chyba" ]; then
        echo "FAIL $nazev:$chyba"
        selhani=1
    else
        echo "ok   $nazev"
    fi
}

pripad "idle" -
pripad "with the rules open" F1
pripad "in play" "F2 Right"
soket="$pracovni/run/wl-mlci"
"$2" mlci "$soket" >"$pracovni/server" &
server=$!
for _ in $(seq 100); do [ -s "$pracovni/server" ] && break; sleep 0.05; done
pripad "a silent compositor beside the X server" - WAYLAND_DISPLAY=wl-mlci
exit $selhani
