#!/usr/bin/env bash
# The Debian package, step by step (each step is one ctest test):
#   paket.sh sestav  <build directory> <package folder>   pack it with cpack
#   paket.sh obsah   <package folder> <build's program folder> <version>
#                    control fields, files and permissions, validators of the desktop entry,
#                    the AppStream metadata and the manual page
#   paket.sh hra     <package folder>   the unpacked game as an ordinary player (below)
#   paket.sh lintian <package folder>   no error and no warning
set -euo pipefail
krok=$1
shift
chyba() { echo "FAIL: $*" >&2; exit 1; }
balicek() {
    local nalezene=("$1"/kolvar_*.deb)
    [ ${#nalezene[@]} -eq 1 ] && [ -f "${nalezene[0]}" ] || chyba "no single kolvar_*.deb in $1"
    echo "${nalezene[0]}"
}

sestav() {
    local build=$1 slozka=$2
    rm -rf "$slozka"
    mkdir -p "$slozka"
    (cd "$build" && cpack -G DEB -B "$slozka") >"$slozka/cpack.log" 2>&1 ||
        { cat "$slozka/cpack.log" >&2; chyba "cpack -G DEB failed"; }
    balicek "$slozka" >/dev/null
}

obsah() {
    local slozka=$1 program=$2 verze=$3 deb
    deb=$(balicek "$slozka")
    [ "$(basename "$deb")" = "kolvar_${verze}_$(dpkg --print-architecture).deb" ] ||
        chyba "unexpected package name $(basename "$deb")"

    local pole hodnota
    for pole in Package=kolvar "Version=$verze" Section=games Priority=optional; do
        hodnota=$(dpkg-deb -f "$deb" "${pole%%=*}")
        [ "$hodnota" = "${pole#*=}" ] || chyba "control field ${pole%%=*} is '$hodnota'"
    done
    dpkg-deb -f "$deb" Maintainer | grep -qE '^[^<]+ <[^@> ]+@[^> ]+>$' || chyba "Maintainer is no 'name <address>'"
    hodnota=$(dpkg-deb -f "$deb" Depends)
    # Libraries found by dpkg-shlibdeps, and what the game needs beside them.
    for pole in 'libc6 (' 'libqt6widgets6 (' 'libsdl2-mixer-2.0-0 (' 'timgm6mb-soundfont' 'fonts-liberation2' 'qt6-wayland'; do
        [[ "$hodnota" == *"$pole"* ]] || chyba "Depends lacks $pole: $hodnota"
    done

    # Everything under /usr, owned by root, directories 0755, files 0644, the game 0755.
    local prava vlastnik cesta
    while read -r prava vlastnik _ _ _ cesta; do
        [[ "$cesta" == ./usr/* ]] || chyba "$cesta lies outside /usr"
        [ "$vlastnik" = root/root ] || chyba "$cesta belongs to $vlastnik"
        case "$prava:$cesta" in
            drwxr-xr-x:*/ | -rwxr-xr-x:./usr/games/kolvar | -rw-r--r--:*) ;;
            *) chyba "$cesta has $prava" ;;
        esac
        [ "$cesta" != ./usr/games/kolvar ] || [ "$prava" = -rwxr-xr-x ] || chyba "the game is $prava"
    done < <(dpkg-deb -c "$deb")

    koren=$(mktemp -d)
    trap 'rm -rf "$koren"' EXIT
    dpkg-deb -x "$deb" "$koren"
    local data=$koren/usr/share/games/kolvar
    local ocekavane=(
        usr/games/kolvar
        usr/share/applications/kolvar.desktop
        usr/share/doc/kolvar/changelog.gz
        usr/share/doc/kolvar/copyright
        usr/share/games/kolvar/CHIMES.WAV
        usr/share/games/kolvar/GMNUTRAC.MID
        usr/share/icons/hicolor/128x128/apps/kolvar.png
        usr/share/icons/hicolor/256x256/apps/kolvar.png
        usr/share/icons/hicolor/32x32/apps/kolvar.png
        usr/share/icons/hicolor/64x64/apps/kolvar.png
        usr/share/man/cs/man6/kolvar.6.gz
        usr/share/man/man6/kolvar.6.gz
        usr/share/metainfo/org.example.kolvar.metainfo.xml
        usr/share/mime/packages/kolvar.xml)
    local skutecne
    skutecne=$(cd "$koren" && find . -not -type d -not -path './usr/share/games/kolvar/*.MAP' -not -path './usr/share/games/kolvar/GMNUTRAC-*.flac' | sed 's|^\./||' | LC_ALL=C sort)
    [ "$skutecne" = "$(printf '%s\n' "${ocekavane[@]}" | LC_ALL=C sort)" ] ||
        chyba "the package holds other files than expected:
$(diff <(printf '%s\n' "${ocekavane[@]}" | LC_ALL=C sort) <(echo "$skutecne") || true)"
    # The data are the build's own files; the first map is among them; no best players shipped.
    [ -f "$data/UROVEN1.MAP" ] || chyba "no first map UROVEN1.MAP"
    local vykresleni=("$data"/GMNUTRAC-*.flac)
    [ ${#vykresleni[@]} = 1 ] && [ -f "${vykresleni[0]}" ] || chyba "not one rendering of the music"
    local soubor
    for soubor in "$data"/*; do
        cmp -s "$soubor" "$program/$(basename "$soubor")" || chyba "$(basename "$soubor") differs from the build's"
    done

    local hra=$koren/usr/games/kolvar
    if readelf -S "$hra" | grep -qE '\.(symtab|debug_info)'; then chyba "the game is not stripped"; fi

    local plocha=$koren/usr/share/applications/kolvar.desktop radek
    # The game's path as the package installs it: the unpacked path without the scratch root.
    local cil=${hra#"$koren"}
    for radek in 'Type=Application' 'Name=KOLVAR' 'Name[cs]=KOLVAR' 'Icon=kolvar' \
        'Categories=Game;ArcadeGame;' "Exec=\"$cil\" %f" "TryExec=$cil" \
        'MimeType=application/x-kolvar-replay;'; do
        grep -qxF "$radek" "$plocha" || chyba "desktop entry lacks: $radek"
    done
    grep -q '^Comment=[A-Za-z]' "$plocha" || chyba "no English comment"
    grep -q '^Comment\[cs\]=.*[áéíóúůýčďěňřšťž]' "$plocha" || chyba "no Czech comment"
    grep -q '^Comment\[sk\]=.*[áäéíóôúýčďľňŕšťž]' "$plocha" || chyba "no Slovak comment"
    grep -q '^Comment\[de\]=.*[äöüß]' "$plocha" || chyba "no German comment"
    for radek in GenericName Keywords; do
        grep -q "^$radek=[A-Za-z]" "$plocha" || chyba "no English $radek"
        for jazyk in cs sk de; do
            grep -q "^$radek\[$jazyk\]=" "$plocha" || chyba "no $jazyk $radek"
        done
    done
    desktop-file-validate "$plocha" || chyba "desktop-file-validate"

    local metainfo=$koren/usr/share/metainfo/org.example.kolvar.metainfo.xml
    for radek in '<id>org.example.kolvar</id>' '<launchable type="desktop-id">kolvar.desktop</launchable>' \
        '<summary xml:lang="cs">' '<p xml:lang="cs">' '<summary xml:lang="sk">' '<p xml:lang="sk">' \
        '<summary xml:lang="de">' '<p xml:lang="de">' '<lang>sk</lang>' '<lang>de</lang>' \
        '<content_rating type="oars-1.1">' \
        '<screenshot type="default">' "<release version=\"$verze\"" \
        '<mediatype>application/x-kolvar-replay</mediatype>'; do
        grep -qF "$radek" "$metainfo" || chyba "metainfo lacks $radek"
    done
    appstreamcli validate --no-net --pedantic "$metainfo" || chyba "appstreamcli validate"
    # The recordings' type, as shared-mime-info reads it: a file named so, or starting so.
    local typ=$koren/usr/share/mime/packages/kolvar.xml
    if command -v xmllint >/dev/null; then xmllint --noout "$typ" || chyba "$typ is no XML"; fi
    for radek in '<mime-type type="application/x-kolvar-replay">' '<glob pattern="*.kolvarrec"/>' \
        '<match type="string" offset="0" value="KOLVAREC"/>'; do
        grep -qF "$radek" "$typ" || chyba "$typ lacks $radek"
    done

    local manual varovani
    # The English page and the Czech one.
    for manual in "$koren"/usr/share/man/man6/kolvar.6.gz "$koren"/usr/share/man/cs/man6/kolvar.6.gz; do
        gzip -t "$manual" || chyba "$manual is no gzip file"
        zcat "$manual" | grep -q '^\.TH KOLVAR 6 ' || chyba "$manual is not kolvar(6)"
        varovani=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$manual" 2>&1 >/dev/null)
        [ -z "$varovani" ] || chyba "$manual has roff warnings: $varovani"
    done
    zcat "$koren"/usr/share/man/cs/man6/kolvar.6.gz | grep -q '^\.SH POPIS' || chyba "no Czech manual page"
    # The placeholders (MAP, RECORDING) in the words of each page's language: the English page's
    # are those of the English help, the Czech page names none of them but the words the two
    # languages share (PORT).
    local napoveda napovedaCs zastupce
    napoveda=$(LANGUAGE=en LC_ALL=C.UTF-8 "$koren"/usr/games/kolvar --help)
    napovedaCs=$(LANGUAGE=cs LC_ALL=C.UTF-8 "$koren"/usr/games/kolvar --help)
    for manual in man6 cs/man6; do
        for zastupce in $(zcat "$koren/usr/share/man/$manual/kolvar.6.gz" |
            sed -n -E 's/^\.(I|RI \[|BI .*") *([[:upper:]ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]{2,}).*/\2/p' | sort -u); do
            if grep -qw -- "$zastupce" <<<"$napoveda"; then
                [ "$manual" = man6 ] || grep -qw -- "$zastupce" <<<"$napovedaCs" ||
                    chyba "the Czech manual page names $zastupce"
            else
                [ "$manual" != man6 ] || chyba "the English manual page names $zastupce"
            fi
        done
    done

    head -n1 "$koren/usr/share/doc/kolvar/copyright" |
        grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        chyba "the copyright file is not machine-readable"
    local n hlavicka ikona
    for n in 32 64 128 256; do
        ikona=$koren/usr/share/icons/hicolor/${n}x${n}/apps/kolvar.png
        hlavicka=$(od -An -tx1 -j16 -N8 "$ikona" | tr -d ' \n')
        [ "$hlavicka" = "$(printf '%08x%08x' "$n" "$n")" ] || chyba "$ikona is not ${n}x${n}"
    done
    echo "package contents OK"
}

# The unpacked game run as the player nobody (uid 65534) with a scratch home, no XDG_* variables
# and, where a network namespace can be made, no network. Its keyboard is a FIFO read by Qt's evdev keyboard plugin; the test writes key
# events into it. Qt's framebuffer platform "vnc" stands in for a display: unlike "offscreen" it
# hands the keyboard back to the main window when a message box closes, as a window manager
# would. Each lost life shows a box, so the game needs that to be played to its end.
hra() {
    local slozka=$1 deb
    deb=$(balicek "$slozka")
    # Run as root (as the suite is), the game runs as nobody; otherwise as the one running the test.
    local hrac=65534 jako=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    [ "$(id -u)" = 0 ] || { hrac=$(id -u); jako=(); }
    S=$(mktemp -d)
    chmod 755 "$S"
    local koren=$S/koren domov=$S/domov beh=$S/beh pomocne=$S/test
    hra_pid=""
    trap 'if [ -n "$hra_pid" ]; then kill -9 "$hra_pid"; wait "$hra_pid" || true; fi 2>/dev/null; rm -rf "$S"' EXIT
    mkdir "$koren" "$domov" "$beh" "$pomocne"
    chown "$hrac" "$domov" "$beh"
    chmod 700 "$beh"
    dpkg-deb -x "$deb" "$koren"
    local data=$koren/usr/share/games/kolvar
    local klavesnice=$pomocne/klavesnice vystup=$pomocne/vystup
    mkfifo -m 644 "$klavesnice"

    # Which data files the game reads shows in their access times: set them far back, and a
    # read moves them on (relatime updates an access time older than the last change).
    local stare=946684800 cteni=1
    touch -a -d @$stare "$pomocne/zkouska"
    cat "$pomocne/zkouska" >/dev/null
    if [ "$(stat -c %X "$pomocne/zkouska")" = $stare ]; then
        echo "note: this file system keeps no access times; the reads of the data go unchecked"
        cteni=0
    fi
    precteno() { [ $cteni = 0 ] || [ "$(stat -c %X "$data/$1")" != $stare ]; }
    touch -a -d @$stare "$data"/*

    vypis() { (cd "$S" && find . -path ./test -prune -o -printf '%y %m %U:%G %s %T@ %p\n' | LC_ALL=C sort); }
    local pred
    pred=$(vypis)

    # One key event (struct input_event: a zero time, EV_KEY, the code, 1 pressed or 0 released),
    # and whole key strokes.
    udalost() {
        printf "\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\x01\\0\\x$(printf %02x "$1")\\0\\x0$2\\0\\0\\0" >&7
    }
    klavesa() {
        local kod
        for kod in "$@"; do
            udalost "$kod" 1
            udalost "$kod" 0
        done
    }
    local ENTER=28 F2=60 ALT=56 X=45 NAHORU=103 DOLU=108 JMENO=(35 19 30 46)
    exec 7<>"$klavesnice"

    local bez_site=()
    unshare --net true 2>/dev/null && bez_site=(unshare --net)
    "${bez_site[@]}" "${jako[@]}" env -i HOME="$domov" PATH=/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="$beh" \
        QT_QPA_PLATFORM=vnc:size=800x600:port=0 QT_QPA_GENERIC_PLUGINS=evdevkeyboard:/dev/fd/7 \
        SDL_AUDIODRIVER=dummy "$koren/usr/games/kolvar" >"$vystup" 2>&1 &
    hra_pid=$!
    bezi() { kill -0 "$hra_pid" 2>/dev/null || { cat "$vystup" >&2; chyba "the game ended: $1"; }; }

    # At start-up the game loads its music and chime.
    local i
    for i in $(seq 100); do
        bezi "at start-up"
        precteno GMNUTRAC.MID && precteno CHIMES.WAV && break
        sleep 0.1
    done
    precteno GMNUTRAC.MID || chyba "the music was not read from $data"
    precteno CHIMES.WAV || chyba "the chime was not read from $data"

    # F2 starts a game on the first map.
    for i in $(seq 50); do
        [ $((i % 10)) = 1 ] && klavesa $F2
        sleep 0.1
        bezi "after F2"
        [ $cteni = 1 ] && precteno UROVEN1.MAP && break
    done
    precteno UROVEN1.MAP || chyba "the first map was not read from $data"

    # Each round starts the snake and turns it back onto itself, which costs a life and shows a
    # box; Enter closes it. When the lives are gone the game asks for a name (the table is empty,
    # so any score counts): the letters go there, Enter stores the table and opens it.
    local tabulka=$domov/.local/share/kolvar/KOLVAR.TOP
    for i in $(seq 60); do
        [ -e "$tabulka" ] && break
        bezi "while playing"
        klavesa $NAHORU
        sleep 0.4
        klavesa $DOLU
        sleep 0.3
        klavesa "${JMENO[@]}" $ENTER
        sleep 0.3
    done
    [ -e "$tabulka" ] || { cat "$vystup" >&2; chyba "no $tabulka after the game"; }
    [ -f "$tabulka" ] && [ "$(stat -c %s:%u "$tabulka")" = "1340:$hrac" ] ||
        chyba "$tabulka is not the player's 1340-byte table: $(stat -c '%F %s %u' "$tabulka")"
    # The game that entered the table is kept beside it, named by the index.
    local zaznamy=("$tabulka".*.kolvarrec)
    [ ${#zaznamy[@]} = 1 ] && [ -f "${zaznamy[0]}" ] || chyba "not one recording beside $tabulka"
    grep -qF "$(basename "${zaznamy[0]}")" "$tabulka.idx" || chyba "the index names no recording"

    # Enter closes the table, Alt+X quits.
    sleep 0.3
    klavesa $ENTER
    sleep 0.3
    udalost $ALT 1
    klavesa $X
    udalost $ALT 0
    for i in $(seq 50); do
        kill -0 "$hra_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$hra_pid" 2>/dev/null; then chyba "the game did not quit on Alt+X"; fi
    wait "$hra_pid" || chyba "the game quit with status $?"
    hra_pid=""

    # Nothing changed in the unpacked tree; the home gained only the player's folder with the
    # table, its game's recording, their index and the save's lock file (and the settings folder).
    local po zmeny
    po=$(vypis)
    zmeny=$(diff <(echo "$pred") <(echo "$po") | grep '^[<>]' |
        grep -vE '^> d [0-9]+ [0-9:]+ [0-9]+ [0-9.]+ \./domov/(\.local|\.local/share|\.local/share/kolvar|\.config|\.config/kolvar)$' |
        grep -vE '^> f [0-9]+ [0-9:]+ [0-9]+ [0-9.]+ \./domov/(\.local/share/kolvar/KOLVAR\.TOP|\.local/share/kolvar/KOLVAR\.TOP\.idx|\.local/share/kolvar/KOLVAR\.TOP\.lock|\.local/share/kolvar/KOLVAR\.TOP\.[0-9a-f]{24}\.kolvarrec|\.config/kolvar/[^/]+)$' |
        grep -vE '^[<>] d [0-9]+ [0-9:]+ [0-9]+ [0-9.]+ \./domov$' || true)
    [ -z "$zmeny" ] || chyba "the game wrote outside the player's folders:
$zmeny"
    echo "the unpacked game played a game to its end as a player: OK"
}

lintian_() {
    local deb
    deb=$(balicek "$1")
    lintian --fail-on error,warning "$deb" || chyba "lintian reports errors or warnings"
    echo "lintian OK"
}

case "$krok" in
    sestav) sestav "$@" ;;
    obsah) obsah "$@" ;;
    hra) hra "$@" ;;
    lintian) lintian_ "$@" ;;
    *) chyba "unknown step $krok" ;;
esac
