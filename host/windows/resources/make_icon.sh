#!/usr/bin/env bash
# Draws the program's icon (velkin.ico) from the maker's mark: a rounded square (corner radius
# 0.28 x size) filled with a diagonal gradient from the light colour scheme's primary colour
# (top left) to its tertiary colour (bottom right), with a bold "O" of 0.62 x size in the
# on-primary colour. Seven 32-bit images: 16, 24, 32, 48, 64, 128 and 256 pixels.
# The colours are those of the light scheme made from the seed #3D5AFE.
# Needs ImageMagick, icoutils and the Noto fonts. Run it again after changing the mark; commit the result.
set -euo pipefail
cd "$(dirname "$0")"

primary='#525A92'
tertiary='#77536D'
on_primary='#FFFFFF'
font=/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

images=()
for size in 16 24 32 48 64 128 256; do
  # Drawn at 4x and reduced, for smooth edges at the small sizes.
  big=$((size * 4))
  radius=$(awk -v s="$big" 'BEGIN { printf "%.2f", 0.28 * s }')
  point=$(awk -v s="$big" 'BEGIN { printf "%.2f", 0.62 * s }')
  convert -size "${big}x${big}" xc:none \
    \( -size "${big}x${big}" -define gradient:direction=SouthEast "gradient:${primary}-${tertiary}" \) \
    \( -size "${big}x${big}" xc:none -fill white \
       -draw "roundrectangle 0,0,$((big - 1)),$((big - 1)),${radius},${radius}" \) \
    -delete 0 -compose CopyOpacity -composite \
    -compose Over -font "$font" -pointsize "$point" -fill "$on_primary" -gravity center \
    -annotate +0+0 'O' \
    -resize "${size}x${size}" -depth 8 "PNG32:${work}/${size}.png"
  if ((size == 256)); then
    images+=(--raw="${work}/${size}.png")
  else
    images+=("${work}/${size}.png")
  fi
done

# The 256-pixel image is stored PNG-compressed, the others as 32-bit bitmaps with alpha.
icotool --create --output=velkin.ico "${images[@]}"
