#!/usr/bin/env bash
# Turns the icon's art into everything desktops and Windows look for. The
# small sizes are pixel tables drawn for their size (resources/icons/
# paliwex-32.xpm, -16.xpm); the larger ones are drawn from the vector art
# (resources/icons/paliwex.svg), which is also the scalable icon:
#   hicolor/<N>x<N>/apps/io.github.paliwex.Paliwex.png  N = 16 32 (tables),
#                                                       48 64 128 256 (vector)
#   hicolor/scalable/apps/io.github.paliwex.Paliwex.svg  the vector art
#   paliwex.ico                                          one 32 x 32 image, 24 bit
#   installer-side.bmp, installer-header.bmp             the Windows installer's
#                                                       pictures (164 x 314, 150 x 57)
# The results are committed, so building needs no converter; run this after
# editing the art.  Needs ImageMagick's convert and librsvg's rsvg-convert.
#   scripts/make-icons.sh [OUT_DIR]   (default: resources/icons)
set -euo pipefail
src=$(cd "$(dirname "$0")/../resources/icons" && pwd)
out=${1:-$src}
id=io.github.paliwex.Paliwex
convert=${CONVERT:-/usr/bin/convert}
rsvg=${RSVG_CONVERT:-/usr/bin/rsvg-convert}
svg=$src/paliwex.svg
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The vector art at N x N pixels, as a PNG with alpha (the art is opaque).
render() { # size, output
    "$rsvg" -w "$1" -h "$1" "$svg" -o "$2"
}

# 24-bit RGB, no alpha channel, no time stamps: the same table gives the same bytes.
png() { # input, output, resize arguments...
    local in=$1 to=$2
    shift 2
    mkdir -p "$(dirname "$to")"
    "$convert" "$in" -alpha off "$@" -type TrueColor -depth 8 -strip \
        -define png:color-type=2 -define png:exclude-chunks=date,time "PNG24:$to"
}

png "$src/paliwex-16.xpm" "$out/hicolor/16x16/apps/$id.png"
png "$src/paliwex-32.xpm" "$out/hicolor/32x32/apps/$id.png"
for n in 48 64 128 256; do
    render "$n" "$tmp/$n.png"
    png "$tmp/$n.png" "$out/hicolor/${n}x${n}/apps/$id.png"
done
mkdir -p "$out/hicolor/scalable/apps"
cp "$svg" "$out/hicolor/scalable/apps/$id.svg"

# The installer's pictures, on the icon's navy: the tall one on its first and
# last pages, the tube large in its upper half; the header with the tube at
# its right.
bmp() { # output, convert arguments...
    local to=$1
    shift
    "$convert" "$@" -alpha off -type TrueColor -compress none -define bmp:format=bmp3 "BMP3:$to"
}
render 148 "$tmp/side.png"
bmp "$out/installer-side.bmp" -size 164x314 xc:'#000080' "$tmp/side.png" -geometry +10+50 -composite
render 57 "$tmp/header.png"
bmp "$out/installer-header.bmp" -size 150x57 xc:'#000080' "$tmp/header.png" -geometry +93+0 -composite

# Windows icon: one 32 x 32 image in 24-bit colour with an empty transparency
# mask. convert writes 32-bit icons only, so the file is put together from a
# 24-bit bitmap: the directory, then the bitmap without its file header, its
# height doubled to count the mask, then the mask (32 rows of 4 zero bytes).
"$convert" "$src/paliwex-32.xpm" -alpha off -type TrueColor -compress none "BMP3:$tmp/icon.bmp"
if [ "$(stat -c %s "$tmp/icon.bmp")" -ne $((14 + 40 + 32 * 32 * 3)) ]; then
    echo "make-icons: convert did not write a plain 24-bit bitmap" >&2
    exit 1
fi
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x$(printf %02x $(($1 >> 24 & 255)))"; }
{
    printf '\x00\x00\x01\x00\x01\x00'                         # reserved, type icon, one image
    printf '\x20\x20\x00\x00\x01\x00\x18\x00'                 # 32 x 32, no palette, 1 plane, 24 bits
    le32 $((40 + 32 * 32 * 3 + 32 * 4))                       # bytes of the image
    le32 22                                                   # where it starts
    tail -c +15 "$tmp/icon.bmp" | head -c 8                   # header size, width
    le32 64                                                   # height: colours and mask
    tail -c +27 "$tmp/icon.bmp"                               # the rest of the header, the pixels
    head -c $((32 * 4)) /dev/zero                             # mask: every pixel opaque
} >"$tmp/paliwex.ico"
mv "$tmp/paliwex.ico" "$out/paliwex.ico"
