#!/usr/bin/env bash
# Shows a screenshot as eyes without red (protanopia), green (deuteranopia) or blue (tritanopia)
# cones see it: the matrices of Machado, Oliveira and Fernandes (2009) at full severity, applied
# to linear RGB, as tests/ui/BarvyHracuOknoTest.cpp measures the players' colours. Writes the
# three simulations side by side, each named under it. Needs imagemagick.
#
#   tools/simulace-barev.sh screenshot.png output.png
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 screenshot.png output.png" >&2; exit 2; }
vstup=$1
vystup=$2
command -v convert >/dev/null || { echo "missing: convert (imagemagick)" >&2; exit 1; }
pracovni=$(mktemp -d)
trap 'rm -rf "$pracovni"' EXIT

declare -A matice=(
    [protanopia]="0.152286 1.052583 -0.204868 0.114503 0.786281 0.099216 -0.003882 -0.048116 1.051998"
    [deuteranopia]="0.367322 0.860646 -0.227968 0.280085 0.672501 0.047413 -0.011820 0.042940 0.968881"
    [tritanopia]="1.255528 -0.076749 -0.178779 -0.078411 0.930809 0.147602 0.004733 0.691367 0.303900"
)
casti=()
for zrak in protanopia deuteranopia tritanopia; do
    # -colorspace RGB is linear light in ImageMagick; the result is encoded as sRGB again.
    convert "$vstup" -colorspace RGB -color-matrix "${matice[$zrak]}" -colorspace sRGB \
        -background white -fill black -font Liberation-Sans -pointsize 16 \
        label:"$zrak" -gravity center -append "$pracovni/$zrak.png"
    casti+=("$pracovni/$zrak.png")
done
convert "${casti[@]}" -background white -splice 8x0 +append -chop 8x0 +repage -depth 8 "$vystup"
echo "wrote $vystup"
