#!/usr/bin/env bash
# Draws with ImageMagick the picture behind the splash of the print start, 1366 x 768 pixels: a roll
# of labels along the top and a sheet of them at the bottom right, both pale so that the splash's
# lines stay readable, the roll fading into the white window towards the right. Run it after a
# change here.
set -euo pipefail
cd "$(dirname "$0")"
source ../../scripts/setup.sh
install_missing "${DRAWING_PACKAGES[@]}"

# mix RRGGBB PERCENT: the colour taken that far towards white
mix() {
    local channel out="#"
    for channel in "${1:0:2}" "${1:2:2}" "${1:4:2}"; do
        out+=$(printf %02X $((16#$channel + (255 - 16#$channel) * $2 / 100)))
    done
    echo "'$out'"
}

# barcode X Y HEIGHT: bars of a few widths, 60 pixels wide
barcode() {
    local x=$1 width
    for width in 2 1 3 1 1 2 4 1 2 1 3 2 1 1 2 3 1 2; do
        echo "rectangle $x,$2 $((x + width - 1)),$(($2 + $3))"
        x=$((x + width + 2 - width % 2))
    done
}

# label X Y WIDTH HEIGHT FADE: a label with a barcode and two lines of text
label() {
    local x=$1 y=$2 w=$3 h=$4
    echo "fill $(mix D9F0E0 "$5") stroke $(mix B4DCC2 "$5") roundrectangle $x,$y $((x + w)),$((y + h)) 8,8"
    echo "stroke none fill $(mix 9CCCAE "$5") $(barcode $((x + 8)) $((y + 8)) $((h - 26)))"
    echo "rectangle $((x + 8)),$((y + h - 13)) $((x + w * 2 / 3)),$((y + h - 10))"
    echo "rectangle $((x + 8)),$((y + h - 7)) $((x + w / 2)),$((y + h - 4))"
}

# fade X: how far the roll has faded there, in percent
fade() { echo $(($1 < 900 ? 0 : ($1 - 900) * 100 / 466)); }

roll() {
    local x
    echo "stroke none fill '#F3FAF5' rectangle 0,22 899,106"
    for ((x = 900; x < 1366; x += 4)); do
        echo "fill $(mix F3FAF5 "$(fade $x)") rectangle $x,22 $((x + 3)),106"
    done
    for ((x = 12; x < 1366; x += 150)); do
        label "$x" 32 130 64 "$(fade $x)"
    done
}

sheet() {
    local row column
    echo "fill '#EDF2EE' stroke none rectangle 1016,488 1196,742"
    echo "fill white stroke '#C4E0CD' rectangle 1008,480 1188,734"
    for ((row = 0; row < 5; row++)); do
        for ((column = 0; column < 2; column++)); do
            label $((1016 + column * 84)) $((490 + row * 49)) 80 44 0
        done
    done
}

convert -size 1366x768 xc:white -draw "stroke-width 1 $(roll) $(sheet)" \
    -strip -define png:exclude-chunks=date,time "PNG24:background.png"
