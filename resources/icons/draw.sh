#!/usr/bin/env bash
# Draws the icons in this folder with ImageMagick, on a 32 x 32 grid. Run it after a change here.
set -euo pipefail
cd "$(dirname "$0")"
source ../../scripts/setup.sh
install_missing "${DRAWING_PACKAGES[@]}"

icon() {
    convert -size 256x256 xc:none \
        -draw "scale 8,8 stroke '#3b4a42' stroke-width 1.5 stroke-linejoin round fill white $2" \
        -resize 64x64 -strip -define png:exclude-chunks=date,time "PNG32:$1.png"
}

green="'#227447'"
amber="'#f2c14e'"
page="polygon 7,3 19,3 26,10 26,29 7,29 polyline 19,3 19,10 26,10"
disk="fill $green polygon 4,4 24,4 28,8 28,28 4,28 fill white rectangle 9,4 21,12 rectangle 8,18 24,28"
table="rectangle 3,5 29,27 line 12,5 12,27 line 21,5 21,27 line 3,16 29,16 line 3,21.5 29,21.5
       fill $green rectangle 3,5 29,10.5"
bars="stroke none rectangle 6,9 8,23 rectangle 10,9 11,23 rectangle 13,9 16,23 rectangle 18,9 19,23
      rectangle 21,9 22,23 rectangle 24,9 26,23"

icon new "$page stroke $green stroke-width 2.5 line 16.5,14 16.5,25 line 11,19.5 22,19.5"
icon open "fill '#dba531' polygon 3,6 12,6 15,9 26,9 26,26 3,26 fill $amber polygon 8,14 31,14 26,26 3,26"
icon save "$disk"
icon saveas "$disk fill $amber stroke-width 1 polygon 15,30 16.5,24.5 27,14 31,18 20.5,28.5"
icon printer "rectangle 9,3 23,12 fill '#8d9c94' roundrectangle 3,11 29,24 2,2 fill white rectangle 9,19 23,29
              line 12,23 20,23 line 12,26 20,26"
icon grid "rectangle 3,3 29,29 stroke none fill $green
           $(for x in 9 16 23; do for y in 9 16 23; do echo "circle $x,$y $((x + 2)),$y"; done; done)"
icon label "fill '#b8efc0' roundrectangle 2,7 30,25 6,6 line 8,14 24,14 line 8,19 18,19"
icon pointer "polygon 9,3 9,25 14.5,20 18.5,29 22,27.5 18,18.5 25,18.5"
icon text "stroke none fill $green polygon 5,4 27,4 27,11 24,8 18,8 18,25 22,28 10,28 14,25 14,8 8,8 5,11"
icon barcode "rectangle 2,5 30,27 fill black $bars"
icon image "rectangle 3,5 29,27 stroke none fill $green polygon 4,26 12,14 18,22 22,18 28,26
            fill $amber circle 22,11 25,11"
icon shape "rectangle 3,4 21,20 fill '#b8efc0' circle 21,21 29,21"
icon line "stroke-width 2.5 line 5,27 27,5 stroke none fill $green circle 5,27 8,27 circle 27,5 30,5"
icon workbook "$table"
icon load "$table fill $amber stroke-width 1 polygon 19,11 26,11 26,20 31,20 22.5,30 14,20 19,20"
icon help "stroke none fill $green circle 16,16 30,16 fill white circle 16,24 18,24 fill none stroke white
           stroke-width 3 path 'M 11,12 C 11,6 21,6 21,12 C 21,16 16,15 16,20'"
icon back "fill none stroke white stroke-width 2 circle 16,16 29,16 polyline 15,10 9,16 15,22 line 9,16 24,16"
icon program "stroke none fill $green roundrectangle 1,3 31,29 6,6 fill white $bars"
icon guide "$page stroke none fill $green polygon 12,13 12,25 22,19"
icon contact "rectangle 3,7 29,25 fill none polyline 3,7 16,17 29,7 stroke-width 1 line 3,25 12,15 line 29,25 20,15"

# The "Label Color" page's buttons: a label in the theme's canvas colour on its panel colour.
# theme NAME CANVAS PANEL DARK, colours as &HBBGGRR without the &H
rgb() { echo "'#${1:4:2}${1:2:2}${1:0:2}'"; }
theme() {
    icon "$1theme" "fill $(rgb "$3") roundrectangle 1,3 31,29 4,4
                    fill $(rgb "$2") stroke $(rgb "$4") roundrectangle 5,8 27,24 4,4
                    stroke-width 2 line 9,13 23,13 line 9,18 18,18"
}
theme green 80FF80 C0FFC0 008000
theme yellow 00C0C0 C0FFFF 008080
theme pink FF80FF FFC0FF FF00FF
theme white C0C0C0 FFFFFF 808080
theme blue FF8080 FFC0C0 C00000
theme red 8080FF C0C0FF 0000FF
