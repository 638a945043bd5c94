#!/usr/bin/env bash
# Two to four game cores in processes of their own play one game over loopback, each guest
# through a relay that delays (round trip 0, 50, 150 ms, ±20 ms) and drops (0, 2, 10 %) the
# datagrams: every machine must confirm the same fingerprint at every tick, end with the same
# scores, and its recording must replay offline to them. One case kills a guest mid-game: the
# others finish; in another a guest pauses the game and resumes it: every machine hears both. Ticks
# of 20 ms keep the whole matrix to a minute or so.
set -euo pipefail
hrac=${1:?usage: sit.sh SITOVY_HRAC RELE}
rele=${2:?usage: sit.sh SITOVY_HRAC RELE}
tmp=$(mktemp -d)
pids=()
uklid() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap uklid EXIT
export TMPDIR=$tmp
chyb=0

# Waits for a program to name the port it took.
port_z() {
    local i
    for i in $(seq 100); do
        [ -s "$1" ] && { cat "$1"; return 0; }
        sleep 0.1
    done
    echo "no port in $1" >&2
    return 1
}

# pripad NAME PLAYERS SEED RTT JITTER LOSS [KILLED_GUEST KILL_AT_TICK [PAUSING_GUEST PAUSE_AT_TICK]]
pripad() {
    local jmeno=$1 hracu=$2 semeno=$3 rtt=$4 rozptyl=$5 ztraty=$6 zabity=${7:-0} kdy=${8:-0}
    local pauzujici=${9:-0} pauzaKdy=${10:-0}
    local d="$tmp/$jmeno"
    mkdir -p "$d"
    local spolecne=(--hracu "$hracu" --semeno "$semeno" --tik 20 --nejdele 90)
    "$hrac" --host 0 --port-soubor "$d/port" --mapy "$d" --prvni SITA.MAP --vystup "$d/0" "${spolecne[@]}" &
    local hoste=($!)
    local port cil
    port=$(port_z "$d/port") || { chyb=1; return; }
    cil=$port
    if [ "$rtt" -gt 0 ] || [ "$ztraty" -gt 0 ]; then
        "$rele" "$d/rele-port" "$port" "$rtt" "$rozptyl" "$ztraty" 100 &
        pids+=($!)
        cil=$(port_z "$d/rele-port") || { chyb=1; return; }
    fi
    for ((g = 1; g < hracu; g++)); do
        local navic=()
        [ "$g" -eq "$zabity" ] && navic=(--zabit-po "$kdy")
        [ "$g" -eq "$pauzujici" ] && navic=(--pauza-po "$pauzaKdy")
        "$hrac" --join "127.0.0.1:$cil" --mapy "$d" --vystup "$d/$g" "${spolecne[@]}" "${navic[@]}" &
        hoste+=($!)
        sleep 0.2
    done
    local g selhal=0
    for ((g = 0; g < hracu; g++)); do
        if ! wait "${hoste[$g]}"; then
            [ "$g" -eq "$zabity" ] && [ "$zabity" -gt 0 ] && continue
            echo "$jmeno: machine $g failed"
            chyb=1
            selhal=1
        fi
    done
    for ((g = 0; g < hracu; g++)); do
        [ "$g" -eq "$zabity" ] && [ "$zabity" -gt 0 ] && continue
        local f="$d/$g"
        if [ ! -f "$f" ]; then
            echo "$jmeno: machine $g wrote nothing"
            chyb=1
            continue
        fi
        grep -qx 'stav 1' "$f" || { echo "$jmeno: machine $g: $(head -1 "$f"), not played out"; chyb=1; }
        local body prehrani
        body=$(sed -n 's/^body //p' "$f")
        prehrani=$(sed -n 's/^prehrani //p' "$f")
        [ "$prehrani" = "shoda body $body" ] ||
            { echo "$jmeno: machine $g: scores $body, its recording replays as: $prehrani"; chyb=1; }
        # The pausing guest's player number is the host's choice: the same one pauses and resumes.
        if [ "$pauzujici" -gt 0 ] &&
            ! grep '^pauza' "$f" | tr '\n' , | grep -qx 'pauza \([1-3]\) on,pauza \1 off,'; then
            echo "$jmeno: machine $g heard the pauses as: $(grep '^pauza' "$f" | tr '\n' ,)"
            chyb=1
        fi
        if ! cmp -s <(tail -n +2 "$d/0") <(tail -n +2 "$f"); then
            echo "$jmeno: machine $g confirmed another game than the host:"
            diff <(tail -n +2 "$d/0") <(tail -n +2 "$f") | head -5
            chyb=1
        fi
    done
    if [ "$selhal" -eq 1 ] && [ -f "$d/0.stopa" ]; then
        echo "$jmeno: what the host saw:"
        sed 's/^/  /' "$d/0.stopa" | head -40
    fi
    local uroven
    uroven=$(sed -n 's/^uroven //p' "$d/0")
    [ "$zabity" -gt 0 ] || [ "${uroven:-0}" -ge 2 ] || { echo "$jmeno: the game ended on level ${uroven:-?}, not after several"; chyb=1; }
    echo "$jmeno: scores $(sed -n 's/^body //p' "$d/0" | tr ' ' '/') on level $uroven after $(sed -n 's/^potvrzeno //p' "$d/0") ticks"
}

# A guest of another version is refused, and told both versions.
odmitnuti() {
    local d="$tmp/verze" port
    mkdir -p "$d"
    "$hrac" --host 0 --port-soubor "$d/port" --mapy "$d" --prvni SITA.MAP --vystup "$d/0" --hracu 2 --nejdele 10 &
    local host=$!
    port=$(port_z "$d/port") || { chyb=1; return; }
    local vystup rc=0
    vystup=$("$hrac" --join "127.0.0.1:$port" --verze jina --mapy "$d" --vystup "$d/1" --nejdele 10) || rc=$?
    kill "$host" 2>/dev/null || true
    wait "$host" 2>/dev/null || true
    local protokol
    protokol=$(sed -n 's/.*VerzeProtokolu = \([0-9]*\);.*/\1/p' "$(dirname "$0")/../../src/net/Protokol.h")
    if [ "$rc" -ne 4 ] || [ "$vystup" != "refused: 1 host test/$protokol, here jina/$protokol" ]; then
        echo "another version: $rc, $vystup"
        chyb=1
    else
        echo "another version: $vystup"
    fi
}

odmitnuti
[ -n "${JEN:-}" ] && { pripad $JEN; exit "$chyb"; }
pripad dva-primo 2 7 0 0 0
pripad dva-150ms-10pct 2 1234 150 20 10
pripad ctyri-50ms-2pct 4 99 50 20 2 0 0 2 30
pripad ctyri-150ms-10pct 4 2026 150 20 10
pripad tri-zabity 3 5 50 20 2 2 60
[ "$chyb" -eq 0 ] && echo "every machine confirmed the same game"
exit "$chyb"
