#!/usr/bin/env bash
# The command line without a display: --help and --version answer and exit 0; with no display the
# game says so in one line and exits 1, without an abort, a core dump or advice to reinstall.
#
#   prikaz.sh BUILD/bin/kolvar
set -uo pipefail
hra=$1
pracovni=$(mktemp -d)
trap 'rm -rf "$pracovni"' EXIT
mkdir -m 700 "$pracovni/run"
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
    ls "$pracovni"/core* >/dev/null 2>&1 && chyba+=" a core dump;"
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
pripad "an unknown option" 2 "" 7 -- --nonsense
exit $selhani
