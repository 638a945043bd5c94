#!/usr/bin/env bash
# Two game windows on one virtual X screen under a window manager, playing over loopback: one
# hosts (--host PORT), one joins (--join 127.0.0.1:PORT). F2 on the host's lobby starts both; an
# arrow in each window steers that window's own snake only; P in one window pauses both, and
# while paused both have played the same game, fingerprint for fingerprint, tick for tick. Each
# game writes its state to a file (KOLVAR_SIT_LADENI); every wait is for a state, bounded.
#
#   okna.sh BUILD/bin/kolvar
set -uo pipefail
hra=${1:?usage: okna.sh BUILD/bin/kolvar}
d=$(mktemp -d)
xserver=
spravce=
pidA=
pidB=
uklid() {
    for p in "$pidA" "$pidB" "$spravce" "$xserver"; do [ -n "$p" ] && kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$d"
}
trap uklid EXIT
selhani=0
chyba() {
    echo "FAIL $*"
    selhani=1
}

Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp 3>"$d/displej" 2>"$d/xvfb.log" &
xserver=$!
for _ in $(seq 100); do
    [ -s "$d/displej" ] && break
    sleep 0.1
done
export DISPLAY=:$(cat "$d/displej")
HOME="$d" XDG_CONFIG_HOME="$d" XDG_CACHE_HOME="$d" openbox --sm-disable >"$d/openbox.log" 2>&1 &
spravce=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# A UDP port no socket holds just now.
for _ in $(seq 50); do
    port=$((40000 + RANDOM % 20000))
    ss -Hluan | awk '{print $4}' | grep -q ":$port\$" || break
done

# hrac NAME ARGS...: one game in a home of its own, Czech, silent.
hrac() {
    local jmeno=$1
    shift
    mkdir -p "$d/$jmeno/config" "$d/$jmeno/data" "$d/$jmeno/run"
    chmod 700 "$d/$jmeno/run"
    env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE HOME="$d/$jmeno" XDG_CONFIG_HOME="$d/$jmeno/config" \
        XDG_DATA_HOME="$d/$jmeno/data" XDG_RUNTIME_DIR="$d/$jmeno/run" TMPDIR="$d/$jmeno" \
        QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy LANGUAGE= LC_ALL= LANG=C.UTF-8 \
        KOLVAR_SIT_LADENI="$d/$jmeno/ladeni" timeout 180 "$hra" "$@" >"$d/$jmeno.out" 2>"$d/$jmeno.err" &
}

# hodnota FILE KEY: the value of a line "KEY value" of a state file, empty before it is there.
hodnota() { sed -n "s/^$2 //p" "$1" 2>/dev/null | head -n1; }

# cekej SECONDS CONDITION...: true once the condition holds, polled, at most for that long.
cekej() {
    local s=$1
    shift
    for _ in $(seq $((s * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# A window of the game run under timeout (whose child the game is).
okno() {
    local hra
    hra=$(pgrep -P "$1" | head -n1)
    [ -n "$hra" ] && xdotool search --all --pid "$hra" --onlyvisible --name "$2" 2>/dev/null | head -n1
}
klavesa() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1
    xdotool key --clearmodifiers "$2"
}

hrac A --host "$port"
pidA=$!
ma_salonek() { [ -n "$(okno "$pidA" 'Hra po síti')" ]; }
cekej 30 ma_salonek || chyba "the host's lobby never showed"
hrac B --join "127.0.0.1:$port"
pidB=$!
je_hracu() { [ "$(hodnota "$d/A/ladeni.salonek" hracu)" = 2 ] && [ "$(hodnota "$d/B/ladeni.salonek" hracu)" = 2 ]; }
cekej 30 je_hracu || chyba "the lobbies never listed both players"
salonekA=$(okno $pidA 'Hra po síti')
oknoA=$(okno $pidA '^KOLVAR')
oknoB=$(okno $pidB '^KOLVAR')
# Side by side, so that each can be looked at.
xdotool windowmove "$oknoB" 700 0 2>/dev/null

klavesa "$salonekA" F2
bezi() { [ "$(hodnota "$d/$1/ladeni.stav" tik)" -gt 5 ] 2>/dev/null; }
cekej 30 bezi A && cekej 30 bezi B || chyba "F2 on the host's lobby did not start both games"
[ "$(hodnota "$d/A/ladeni.stav" ja)" = 0 ] && [ "$(hodnota "$d/B/ladeni.stav" ja)" = 1 ] ||
    chyba "the host is not player 1 and the guest player 2"

# An arrow in a window: pressed again (at most a few times) until both games have the key.
klavesy() { hodnota "$d/$1/ladeni.stav" "klaves $2"; }
ma_klavesu() { [ "$(klavesy A "$1")" -gt 0 ] 2>/dev/null && [ "$(klavesy B "$1")" -gt 0 ] 2>/dev/null; }
ridi() {
    local okno=$1 hrac=$2 sipka=$3
    for _ in 1 2 3 4 5; do
        klavesa "$okno" "$sipka"
        cekej 5 ma_klavesu "$hrac" && return 0
    done
    return 1
}
ridi "$oknoA" 0 Up || chyba "an arrow in the host's window never reached player 1's snake"
[ "$(klavesy A 1)" = 0 ] && [ "$(klavesy B 1)" = 0 ] ||
    chyba "an arrow in the host's window steered player 2"
ridi "$oknoB" 1 Down || chyba "an arrow in the guest's window never reached player 2's snake"

klavesa "$oknoB" p
pozastaveno() {
    local a b
    a=$(hodnota "$d/A/ladeni.stav" pauza)
    b=$(hodnota "$d/B/ladeni.stav" pauza)
    [ "$a" = 1 ] && [ "$b" = 1 ]
}
cekej 20 pozastaveno || chyba "P in the guest's window did not pause both (host: $(hodnota "$d/A/ladeni.stav" pauza), guest: $(hodnota "$d/B/ladeni.stav" pauza))"
# Paused, each machine comes to know every key of the ticks both have played: one may have
# played a tick or two more before the pause reached it, with the other's keys still predicted.
potvrzeno() {
    local a b s
    a=$(hodnota "$d/A/ladeni.stav" tik)
    b=$(hodnota "$d/B/ladeni.stav" tik)
    [ -n "$a" ] && [ -n "$b" ] || return 1
    for s in A B; do
        [ "$(hodnota "$d/$s/ladeni.stav" potvrzeno)" -ge $((a < b ? a : b)) ] 2>/dev/null || return 1
    done
}
cekej 20 potvrzeno || chyba "the paused games never confirmed the ticks both played"
tikA=$(hodnota "$d/A/ladeni.stav" tik)
tikB=$(hodnota "$d/B/ladeni.stav" tik)
spolecne=$((tikA < tikB ? tikA : tikB))
if [ "${spolecne:-0}" -lt 5 ]; then
    chyba "too few ticks played ($tikA, $tikB)"
elif [ "$(wc -l <"$d/A/ladeni.otisky")" -lt "$spolecne" ] ||
    [ "$(wc -l <"$d/B/ladeni.otisky")" -lt "$spolecne" ]; then
    chyba "fewer fingerprints written than ticks confirmed"
elif ! cmp -s <(head -n "$spolecne" "$d/A/ladeni.otisky") <(head -n "$spolecne" "$d/B/ladeni.otisky"); then
    chyba "the boards differ while paused: $(diff <(head -n "$spolecne" "$d/A/ladeni.otisky") \
        <(head -n "$spolecne" "$d/B/ladeni.otisky") | head -n 4)"
elif [ "$tikA" != "$tikB" ]; then
    chyba "the pause stopped the machines at different ticks ($tikA, $tikB)"
elif [ "$(hodnota "$d/A/ladeni.stav" deska)" != "$(hodnota "$d/B/ladeni.stav" deska)" ]; then
    chyba "the boards shown differ while paused at tick $tikA"
else
    echo "ok   paused on both at tick $tikA; the boards shown and every tick before are the same"
fi
# Only who paused, or the host, resumes: the host does.
klavesa "$oknoA" p
bezi_zase() { [ "$(hodnota "$d/A/ladeni.stav" pauza)" = -1 ] && [ "$(hodnota "$d/B/ladeni.stav" pauza)" = -1 ]; }
cekej 20 bezi_zase || chyba "P in the host's window did not resume both"
[ -n "${KOLVAR_SNIMEK:-}" ] && import -window root "$KOLVAR_SNIMEK"

# The guest closes his window mid-game: the host hears him leave, not fall silent.
klavesa "$oknoB" alt+F4
odesel() { grep -q '^odesel 1$' "$d/A/ladeni.odpojeni" 2>/dev/null; }
vypadl() { grep -q '^vypadl 1$' "$d/A/ladeni.odpojeni" 2>/dev/null; }
cekej 20 odesel || chyba "the host never heard the closed guest leave ($(cat "$d/A/ladeni.odpojeni" 2>/dev/null))"
cekej 20 bash -c "! kill -0 $pidB 2>/dev/null" || chyba "the guest's window did not close"
vypadl && chyba "the host took the closed guest for a dropped one"

for s in A B; do
    grep -qi 'abort\|terminate' "$d/$s.err" && chyba "$s: $(cat "$d/$s.err")"
done
kill -0 "$pidA" 2>/dev/null || chyba "the host's game ended on its own"
[ "$selhani" -eq 0 ] && echo "ok   two windows over loopback: F2, own arrows, P for both, equal boards"
exit "$selhani"
