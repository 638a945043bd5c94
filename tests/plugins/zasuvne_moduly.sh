#!/usr/bin/env bash
# Started from a folder that holds platforms/ and platformthemes/ plugins of a stranger's, and a
# qt.conf naming a plugin folder of his, the game loads none of them, whatever its own folder is
# called (UTF-8 or not), and still starts with the toolkit's own plugins on an X display.
#   zasuvne_moduly.sh <program directory of the build> <probe platform plugin> <probe theme plugin>
set -euo pipefail
program=$1
sonda_platformy=$2
sonda_motivu=$3
koren=$(mktemp -d)
xvfb=""
hra=""
uklid() {
    [ -n "$hra" ] && { kill "$hra" 2>/dev/null; wait "$hra" 2>/dev/null || true; }
    [ -n "$xvfb" ] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; }
    rm -rf "$koren"
}
trap uklid EXIT
chyba() { echo "FAIL: $*" >&2; exit 1; }

# The stranger's folder: the probe under both plugin kinds, named as Qt names its plugins.
cizi="$koren/Stažené"
mkdir -p "$cizi/platforms" "$cizi/platformthemes"
cp "$sonda_platformy" "$cizi/platforms/libqkolvarsonda.so"
cp "$sonda_motivu" "$cizi/platformthemes/libqkolvarsonda.so"
# And the toolkit's configuration file, which could name another plugin folder.
mkdir -p "$koren/jinde/platformthemes"
cp "$sonda_motivu" "$koren/jinde/platformthemes/libqkolvarsonda.so"
for conf in qt.conf qt6.conf; do
    printf '[Paths]\nPrefix=%s\nPlugins=%s\n' "$koren/jinde" "$koren/jinde" >"$cizi/$conf"
done

# A display of our own.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$koren/displej" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$koren/displej" ] && break
    sleep 0.1
done
[ -s "$koren/displej" ] || chyba "Xvfb did not start"
export DISPLAY=":$(cat "$koren/displej")"

# The game is asked for the probe first, as a theme and as a platform, with X11 to fall back on:
# a probe within reach is loaded, one out of reach leaves the usual plugins.
export QT_QPA_PLATFORMTHEME=kolvarsonda QT_QPA_PLATFORM='kolvarsonda;xcb'
export XDG_CONFIG_HOME="$koren/config" XDG_DATA_HOME="$koren/data" HOME="$koren/home"
mkdir -p "$HOME"
unset QT_PLUGIN_PATH

for jmeno in 'hra' $'\xe8\xed\xf9' $'\xff\xfe' 'kolvář'; do
    slozka="$koren/$jmeno"
    mkdir "$slozka"
    cp "$program"/kolvar "$program"/*.MAP "$slozka/"
    export KOLVAR_SONDA="$koren/sonda-$jmeno.txt"
    (cd "$cizi" && exec "$slozka/kolvar") >"$koren/vystup" 2>&1 &
    hra=$!
    okno=""
    for _ in $(seq 100); do
        okno=$(xdotool search --sync --onlyvisible --pid "$hra" --name KOLVAR 2>/dev/null | head -1) && [ -n "$okno" ] && break
        kill -0 "$hra" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$okno" ] || { cat "$koren/vystup" >&2; chyba "the game in $(printf %q "$jmeno") showed no window"; }
    kill "$hra"
    wait "$hra" 2>/dev/null || true
    hra=""
    if [ -e "$KOLVAR_SONDA" ]; then
        chyba "the game in $(printf %q "$jmeno") loaded a plugin from the current folder"
    fi
done
echo "no plugin from the current folder in 4 program folders"
