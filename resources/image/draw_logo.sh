#!/usr/bin/env bash
# Draws the program's logo banner picture (Head.jpg, 212 x 31) with ImageMagick: a blue rounded tile with a
# white "V" and the words "Velnor Host Manager". Run it again only to change the picture; the result is committed.
set -euo pipefail
cd "$(dirname "$0")"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
convert -size 212x31 xc:white \
  -fill '#2f6db5' -draw 'roundrectangle 4,3 29,28 6,6' \
  -fill '#7fb2e8' -draw 'polygon 8,7 12,7 17,22 22,7 26,7 19,26 15,26' \
  -fill white -draw 'polygon 9,6 13,6 17,19 21,6 25,6 18,25 16,25' \
  -font "$font" -pointsize 15 -fill '#2b3a4e' -annotate +37+21 'Velnor' \
  -font "${font/-Bold/}" -pointsize 15 -fill '#5a6b80' -annotate +95+21 'Host Manager' \
  -quality 92 Head.jpg
