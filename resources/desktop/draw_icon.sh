#!/usr/bin/env bash
# Draws the program's icon from its logo (../image/draw_logo.sh): the logo's blue rounded tile with the white "V",
# scaled from its 25-pixel tile to a 48-pixel square. Writes the scalable icon (SVG) and the 48-pixel picture (PNG)
# with ImageMagick. Run it again only to change the icon; the results are committed.
set -euo pipefail
cd "$(dirname "$0")"
id=org.velnor.HostManager
tile='2,2 46,46'
radius='10.56,10.56'
shade='9.04,9.04 16.08,9.04 24.88,35.44 33.68,9.04 40.72,9.04 28.4,42.48 21.36,42.48'
letter='10.8,7.28 17.84,7.28 24.88,30.16 31.92,7.28 38.96,7.28 26.64,40.72 23.12,40.72'

cat >"$id.svg" <<SVG
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
  <rect x="2" y="2" width="44" height="44" rx="10.56" ry="10.56" fill="#2f6db5"/>
  <polygon points="$shade" fill="#7fb2e8"/>
  <polygon points="$letter" fill="#ffffff"/>
</svg>
SVG

convert -size 48x48 xc:none \
  -fill '#2f6db5' -draw "roundrectangle ${tile/ /,} $radius" \
  -fill '#7fb2e8' -draw "polygon $shade" \
  -fill white -draw "polygon $letter" \
  -depth 8 -define png:color-type=6 "$id.png"
