#!/usr/bin/env bash
# The committed icons are what scripts/make-icons.sh makes of the art today,
# and have the form desktops and Windows expect: every size square, 24-bit
# colour with no alpha, the navy ground in the corners, the large sizes drawn
# at their size, and the tube's colours present.
#   check-icons.sh SOURCE_DIR
set -euo pipefail
. "$(dirname "$0")/common.sh"
root=$1
icons=$root/resources/icons
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$root/scripts/make-icons.sh" "$tmp" || fail "make-icons.sh failed"
for made in $(cd "$tmp" && find . -type f | sort); do
    cmp -s "$tmp/$made" "$icons/$made" ||
        fail "$made is stale or missing: run scripts/make-icons.sh and commit the result"
done

navy=srgb\(0,0,128\)
for n in 16 32 48 64 128 256; do
    png=$icons/hicolor/${n}x${n}/apps/$id.png
    read -r size type alpha <<<"$(/usr/bin/identify -format '%wx%h %[channels] %A\n' "$png")"
    [ "$size" = "${n}x${n}" ] || fail "$png is $size"
    [ "$type" = srgb ] || fail "$png has channels $type, not plain RGB"
    [ "$alpha" = False ] || fail "$png has an alpha channel"
    m=$((n - 1))
    for corner in "0,0" "$m,0" "0,$m" "$m,$m"; do
        colour=$(/usr/bin/convert "$png" -format "%[pixel:p{$corner}]" info:)
        [ "$colour" = "$navy" ] || fail "$png: corner $corner is $colour, not navy"
    done
done

# The large sizes are drawn at their size, not the 32 px table's pixels
# repeated: that blocky picture differs from each in most of its pixels.
for n in 64 128 256; do
    png=$icons/hicolor/${n}x${n}/apps/$id.png
    /usr/bin/convert "$icons/hicolor/32x32/apps/$id.png" -filter point -resize "${n}x${n}" "$tmp/blocky.png"
    differing=$(/usr/bin/compare -metric AE -fuzz 2% "$png" "$tmp/blocky.png" null: 2>&1 || true)
    [ "${differing%% *}" -gt $((n * n / 20)) ] ||
        fail "$png is the 32 px art enlarged ($differing of $((n * n)) pixels differ)"
done
! grep -qE '<(image|use)\b|shape-rendering="crispEdges"' "$icons/hicolor/scalable/apps/$id.svg" ||
    fail "the scalable icon is not vector art"

# The design at its own size: navy, lavender glass, white highlights, yellow liquid.
colours=$(/usr/bin/convert "$icons/hicolor/32x32/apps/$id.png" -unique-colors -depth 8 txt:-)
for c in "#000080" "#C0C0FF" "#FFFFFF" "#F9DB75"; do
    grep -q "$c" <<<"$colours" || fail "the 32 x 32 icon has no $c"
done
echo "icons up to date and well formed"
