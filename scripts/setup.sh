# Sourced by run.sh, test.sh and bench.sh. `kolvar_priprav hra` installs the Debian packages the
# game needs to build and run, `kolvar_priprav vse` also those of the tests, the benchmarks and the
# package checks; either asks dpkg first and runs apt-get only for what is missing, then
# configures build/ (anew after new packages, so that CMake finds them).
kolvar_baliky_hra=(cmake ninja-build g++ pkg-config qt6-base-dev libsdl2-mixer-dev libsndfile1-dev
                   libfontconfig-dev timgm6mb-soundfont fonts-liberation2 qt6-translations-l10n
                   qt6-tools-dev qt6-l10n-tools qt6-wayland)
kolvar_baliky_testy=(libgtest-dev libbenchmark-dev qt6-base-private-dev dpkg-dev file lintian appstream
                     desktop-file-utils xvfb xdotool dbus-daemon weston openbox x11-utils)

kolvar_priprav() {
    local baliky=("${kolvar_baliky_hra[@]}")
    [ "$1" = vse ] && baliky+=("${kolvar_baliky_testy[@]}")
    local chybi=() p
    for p in "${baliky[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || chybi+=("$p")
    done
    if [ ${#chybi[@]} -gt 0 ]; then
        local sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        echo "Installing: ${chybi[*]}"
        "${sudo[@]}" apt-get update
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${chybi[@]}"
    fi
    # The tests' and benchmarks' packages may have come since build/ was configured.
    if [ ! -f build/build.ninja ]; then
        cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    elif [ ${#chybi[@]} -gt 0 ] || [ "$1" = vse ]; then
        cmake -S . -B build >/dev/null
    fi
}
