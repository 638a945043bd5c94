#!/bin/sh
# Runs a program on a virtual X screen of the given size (e.g. 1920x1080) under a window manager
# (openbox), as a player's desktop shows it: full screen is granted by the window manager.
#
#   na_obrazovce.sh WxH program [arguments...]
set -eu
rozmer=$1
shift
docasne=$(mktemp -d)
xserver=
spravce=
uklid() {
    [ -n "$spravce" ] && kill "$spravce" 2>/dev/null
    [ -n "$xserver" ] && kill "$xserver" 2>/dev/null
    rm -rf "$docasne"
}
trap uklid EXIT
Xvfb -displayfd 3 -screen 0 "${rozmer}x24" -nolisten tcp 3>"$docasne/displej" 2>"$docasne/xvfb.log" &
xserver=$!
for _ in $(seq 100); do
    [ -s "$docasne/displej" ] && break
    sleep 0.1
done
DISPLAY=:$(cat "$docasne/displej")
export DISPLAY
# Openbox keeps its configuration and log under a home of its own here. The window manager is up
# once it names itself on the root window; one that died on the way is started again.
spust_spravce() {
    HOME="$docasne" XDG_CONFIG_HOME="$docasne" XDG_CACHE_HOME="$docasne" openbox --sm-disable \
        >>"$docasne/openbox.log" 2>&1 &
    spravce=$!
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$spravce" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
nahore=
for _ in 1 2 3; do
    if spust_spravce; then nahore=1; break; fi
    kill "$spravce" 2>/dev/null || true
done
if [ -z "$nahore" ]; then
    echo "na_obrazovce.sh: openbox did not come up on $DISPLAY ($rozmer):" >&2
    cat "$docasne/openbox.log" >&2
    exit 1
fi
stav=0
QT_QPA_PLATFORM=xcb "$@" || stav=$?
if [ "$stav" -ne 0 ]; then
    kill -0 "$spravce" 2>/dev/null || echo "na_obrazovce.sh: openbox is no longer running" >&2
    if [ -s "$docasne/openbox.log" ]; then
        echo "na_obrazovce.sh: openbox's log:" >&2
        cat "$docasne/openbox.log" >&2
    fi
fi
exit "$stav"
