#!/usr/bin/env bash
# The command line without a display: --help and --version answer and exit 0; with no display the
# game says so in one line and exits 1, without an abort, a core dump or advice to reinstall.
#
# Displays that pass a first look but fail (a server that closes every connection at once, an
# unknown host, a compositor that never answers or answers late) end the same way: one line,
# status 1, never an abort or a hang. The game runs from a program folder of its own, where no
# core file may appear.
#
#   prikaz.sh BUILD/bin/kolvar BUILD/tests/falesny_soket
set -uo pipefail
pracovni=$(mktemp -d)
soket=$2
servery=()
uklid() {
    for s in "${servery[@]}"; do kill "$s" 2>/dev/null; done
    rm -rf "$pracovni"
}
trap uklid EXIT
mkdir -m 700 "$pracovni/run" "$pracovni/program"
cp "$1" "$pracovni/program/kolvar"
hra=$pracovni/program/kolvar
selhani=0

# case: name, expected status, expected start of stdout, expected stderr lines, env..., -- args...
pripad() {
    local nazev=$1 stav=$2 vystup=$3 radku=$4
    shift 4
    local prostredi=()
    while [ "$1" != "--" ]; do prostredi+=("$1"); shift; done
    shift
    (cd "$pracovni" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$pracovni/run" HOME="$pracovni" SDL_AUDIODRIVER=dummy "${prostredi[@]}" \
        timeout 20 "$hra" "$@" >"$pracovni/out" 2>"$pracovni/err")
    local s=$?
    local chyba=
    [ "$s" -eq "$stav" ] || chyba+=" status $s, not $stav;"
    [[ "$(cat "$pracovni/out")" == "$vystup"* ]] || chyba+=" stdout: $(cat "$pracovni/out");"
    [ "$(wc -l <"$pracovni/err")" -eq "$radku" ] || chyba+=" stderr: $(cat "$pracovni/err");"
    grep -qi 'reinstall\|abort' "$pracovni/err" && chyba+=" the toolkit's abort;"
    ls "$pracovni"/core* "$pracovni"/program/core* >/dev/null 2>&1 && chyba+=" a core dump;"
    if [ -n "$chyba" ]; then
        echo "FAIL $nazev:$chyba"
        selhani=1
    else
        echo "ok   $nazev"
    fi
}

pripad "--help" 0 "Použití: kolvar" 0 -- --help
pripad "--help on X11 unreachable" 0 "Použití: kolvar" 0 DISPLAY=:87 -- --help
pripad "--help in English" 0 "Usage: kolvar [OPTION] [MAP]" 0 LANG=en_US.UTF-8 -- --help
pripad "--help in Slovak" 0 "Použitie: kolvar [VOĽBA] [MAPA]" 0 LANG=sk_SK.UTF-8 -- --help
pripad "--help in German" 0 "Aufruf: kolvar [OPTION] [KARTE]" 0 LANGUAGE=de:en LANG=en_US.UTF-8 -- --help
pripad "--version" 0 "kolvar 1.3" 0 -- --version
pripad "-h with a map" 0 "Použití: kolvar" 0 -- MAPA -h
pripad "no display" 1 "" 1 --
pripad "a map, no display" 1 "" 1 -- MAPA
pripad "X11 named, no server" 1 "" 1 DISPLAY=:87 --
pripad "xcb asked for, no DISPLAY" 1 "" 1 QT_QPA_PLATFORM=xcb --
pripad "-platform xcb, no DISPLAY" 1 "" 1 -- -platform xcb
pripad "Wayland named, no compositor" 1 "" 1 WAYLAND_DISPLAY=nikde --
pripad "wayland asked for, no compositor" 1 "" 1 QT_QPA_PLATFORM=wayland --
pripad "Wayland session type alone" 1 "" 1 XDG_SESSION_TYPE=wayland --
pripad "an unknown option" 2 "" 14 -- --nonsense
for volba in -v -x -version -dash.map; do
    pripad "an unknown single-dash option $volba" 2 "" 14 -- $volba
done
pripad "--replay without its file" 2 "" 14 -- --replay
pripad "--join without its address" 2 "" 14 -- --join
pripad "--join with a port that is no port" 2 "" 14 -- --join 127.0.0.1:99999
pripad "--host with a port that is no port" 2 "" 14 -- --host 0
pripad "--host, no display" 1 "" 1 -- --host 47300
pripad "--join, no display" 1 "" 1 -- --join [::1]:47300
pripad "--replay, no display" 1 "" 1 -- --replay ZAZNAM.kolvarrec
pripad "a map named with a dash, after --" 1 "" 1 -- -- -dash.map

# --help and --version whose output cannot be written: a device like /dev/full, made here.
if mknod "$pracovni/plny" c 1 7 2>/dev/null; then
    for volba in --help --version; do
        (cd "$pracovni" && "$hra" $volba >"$pracovni/plny" 2>/dev/null)
        s=$?
        if [ "$s" -eq 1 ]; then echo "ok   $volba to a full device"; else
            echo "FAIL $volba to a full device: status $s, not 1"
            selhani=1
        fi
    done
else
    echo "skip --help to a full device: no device node can be made here"
fi

# A fake server on a socket: started, its first line awaited.
server() {
    "$soket" "$1" "$2" >"$pracovni/server-$3" &
    servery+=($!)
    for _ in $(seq 100); do
        [ -s "$pracovni/server-$3" ] && return
        sleep 0.05
    done
}
x=$((5000 + $$ % 1000))
server zavre "@/tmp/.X11-unix/X$x" x
pripad "an X server that closes every connection" 1 "" 1 DISPLAY=:$x --
pripad "an X server that closes every connection, a map" 1 "" 1 DISPLAY=:$x -- MAPA
pripad "an unknown host" 1 "" 1 DISPLAY=nohost.invalid:0 --
# While the toolkit connects, the current folder is one nobody else can write to (the root), so
# that a crash there leaves its core in no folder of the player's or the program's.
server slozka "@/tmp/.X11-unix/X$((x + 1))" slozka
pripad "the folder while connecting" 1 "" 1 DISPLAY=:$((x + 1)) --
# (The first look at the socket, before the toolkit, comes from the player's folder.)
if [ "$(grep '^slozka' "$pracovni/server-slozka" | tail -n1)" != "slozka /" ] ||
    grep -q "^slozka $pracovni/program" "$pracovni/server-slozka"; then
    echo "FAIL the folder while connecting: $(grep '^slozka' "$pracovni/server-slozka" | tr '\n' ' ')"
    selhani=1
else
    echo "ok   the folder while connecting is /"
fi
server mlci "$pracovni/run/wl-mlci" mlci
pripad "a compositor that never accepts" 1 "" 1 WAYLAND_DISPLAY=wl-mlci --
pripad "a compositor that never accepts, by path" 1 "" 1 \
    WAYLAND_DISPLAY="$pracovni/run/wl-mlci" QT_QPA_PLATFORM=wayland --
server pozde "$pracovni/run/wl-pozde" pozde
pripad "a compositor that refuses, then answers" 1 "" 1 \
    WAYLAND_DISPLAY=wl-pozde QT_QPA_PLATFORM=wayland --
if ! grep -q obslouzen "$pracovni/server-pozde"; then
    echo "FAIL a compositor that refuses, then answers: not asked again"
    selhani=1
fi
exit $selhani
