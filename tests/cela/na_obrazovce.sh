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
# Openbox keeps its configuration and log under a home of its own here.
HOME="$docasne" XDG_CONFIG_HOME="$docasne" XDG_CACHE_HOME="$docasne" openbox --sm-disable \
    >"$docasne/openbox.log" 2>&1 &
spravce=$!
# The window manager is up once it names itself on the root window.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"
