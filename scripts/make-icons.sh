#!/usr/bin/env bash
# Turns the icon's pixel tables (resources/icons/paliwex-32.xpm, -16.xpm) into
# everything desktops and Windows look for:
#   hicolor/<N>x<N>/apps/io.github.paliwex.Paliwex.png  N = 16 32 48 64 128 256
#   hicolor/scalable/apps/io.github.paliwex.Paliwex.svg  one rect per pixel run
#   paliwex.ico                                          one 32 x 32 image, 24 bit
# The results are committed, so building needs no converter; run this after
# editing a table.  Needs ImageMagick's convert.
#   scripts/make-icons.sh [OUT_DIR]   (default: resources/icons)
set -euo pipefail
src=$(cd "$(dirname "$0")/../resources/icons" && pwd)
out=${1:-$src}
id=io.github.paliwex.Paliwex
convert=${CONVERT:-/usr/bin/convert}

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
# 1.5 times: averaging keeps the strokes even where repeating pixels could not.
png "$src/paliwex-32.xpm" "$out/hicolor/48x48/apps/$id.png" -filter box -resize 48x48
for n in 64 128 256; do
    png "$src/paliwex-32.xpm" "$out/hicolor/${n}x${n}/apps/$id.png" -filter point -resize "${n}x${n}"
done

# Scalable: the 32 x 32 table as rectangles, runs of one colour in a row merged.
mkdir -p "$out/hicolor/scalable/apps"
awk '
    { while (match($0, /"[^"]*"/)) { s[++n] = substr($0, RSTART + 1, RLENGTH - 2); $0 = substr($0, RSTART + RLENGTH) } }
    END {
        split(s[1], h, " "); w = h[1]; ht = h[2]; nc = h[3]
        for (i = 2; i <= nc + 1; i++) { split(s[i], c, " "); colour[substr(s[i], 1, 1)] = c[3] }
        bg = substr(s[nc + 2], 1, 1)
        printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\" shape-rendering=\"crispEdges\">\n", w, ht, w, ht
        printf "<rect width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", w, ht, colour[bg]
        for (y = 0; y < ht; y++) {
            row = s[nc + 2 + y]
            for (x = 0; x < w; x = e) {
                p = substr(row, x + 1, 1)
                for (e = x + 1; e < w && substr(row, e + 1, 1) == p; e++) {}
                if (p != bg) printf "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"%s\"/>\n", x, y, e - x, colour[p]
            }
        }
        print "</svg>"
    }' "$src/paliwex-32.xpm" >"$out/hicolor/scalable/apps/$id.svg"

# Windows icon: one 32 x 32 image in 24-bit colour with an empty transparency
# mask. convert writes 32-bit icons only, so the file is put together from a
# 24-bit bitmap: the directory, then the bitmap without its file header, its
# height doubled to count the mask, then the mask (32 rows of 4 zero bytes).
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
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
