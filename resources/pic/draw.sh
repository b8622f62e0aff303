#!/usr/bin/env bash
# Draws the previews of the "Label Color" page with ImageMagick: the designer in each theme's colours,
# 342 x 183 pixels. Run it after a change here.
set -euo pipefail
cd "$(dirname "$0")"
source ../../scripts/setup.sh
install_missing "${DRAWING_PACKAGES[@]}"

rgb() { echo "'#${1:4:2}${1:2:2}${1:0:2}'"; }

# preview NAME CANVAS PANEL ACCENT DARK BACKDROP BUTTON HANDLES, colours as &HBBGGRR without the &H
preview() {
    local canvas panel accent dark backdrop button handles dots="" rows="" tools="" buttons="" x y
    canvas=$(rgb "$2") panel=$(rgb "$3") accent=$(rgb "$4") dark=$(rgb "$5")
    backdrop=$(rgb "$6") button=$(rgb "$7") handles=$(rgb "$8")
    for ((x = 99; x < 204; x += 6)); do
        for ((y = 57; y < 108; y += 6)); do dots+="point $x,$y "; done
    done
    for ((y = 38; y < 134; y += 12)); do tools+="rectangle 4,$y 34,$((y + 9)) "; done
    for ((x = 150; x < 210; x += 10)); do buttons+="rectangle $x,132 $((x + 8)),140 "; done
    for ((y = 124; y < 180; y += 5)); do rows+="line 268,$y $((290 + y % 3 * 8)),$y "; done

    convert -size 684x366 xc:white -draw "scale 2,2 stroke-width 0.5 stroke '#7f8f87'
        fill '#227447' stroke none rectangle 0,0 342,12 fill white rectangle 22,3 46,12
        fill white stroke '#7f8f87' $(for x in 6 20 34 48 68 82 96; do echo "rectangle $x,16 $((x + 8)),26"; done)
        fill $panel rectangle 0,32 38,183 $tools
        fill '#C0FFC0' rectangle 38,32 262,128 fill white rectangle 40,33 72,40
        fill $canvas stroke none roundrectangle 95,52 205,110 8,8 fill white $dots
        fill black $(for x in 120 123 127 132 135 139 144 147; do echo "rectangle $x,66 $((x + 1)),90"; done)
        fill $handles stroke black stroke-width 0.3
        $(for p in 116,62 134,62 152,62 116,78 152,78 116,94 134,94 152,94; do
            echo "rectangle $((${p%,*} - 2)),$((${p#*,} - 2)) $((${p%,*} + 2)),$((${p#*,} + 2))"; done)
        stroke '#7f8f87' stroke-width 0.5 fill $panel rectangle 38,128 262,183
        fill $dark stroke none rectangle 44,133 94,139 fill white stroke '#7f8f87' rectangle 98,132 126,140
        fill $backdrop rectangle 130,130 142,142 fill white rectangle 132,132 140,140
        fill $accent $buttons
        fill $panel rectangle 44,146 210,178 fill $accent rectangle 44,146 84,151
        fill $canvas rectangle 214,146 256,178
        fill $panel rectangle 262,32 342,183
        fill $panel rectangle 266,38 338,108 fill $accent rectangle 266,38 338,44 rectangle 266,62 338,68
        fill none $(for y in 50 56 74 80 86 92 98; do echo "line 266,$y 338,$y"; done)
        fill $dark stroke none rectangle 266,112 300,118 fill white stroke '#7f8f87' rectangle 302,111 322,119
        fill $button rectangle 326,111 338,119
        fill $panel rectangle 266,122 338,180 stroke $dark stroke-width 1 $rows" \
        -filter box -resize 342x183 -strip -define png:exclude-chunks=date,time "PNG24:$1.png"
}

preview verde 80FF80 C0FFC0 80FF80 008000 008000 008000 00FF00
preview amarillo 00C0C0 C0FFFF 80FFFF 008080 008080 00C0C0 00FFFF
preview rosa FF80FF FFC0FF FF80FF FF00FF FF80FF FF80FF FF00FF
preview blanco C0C0C0 FFFFFF F0F0F0 808080 808080 C0C0C0 FFFFFF
preview azul FF8080 FFC0C0 FF8080 C00000 C00000 C0C0C0 800000
preview rojo1 8080FF C0C0FF 8080FF 0000FF 0000FF C0C0C0 0000C0
