#!/usr/bin/env bash
# The builds' screenshots side by side, each under a caption:
#   docs/screenshots/side-by-side/main-result.png  after typing 50, Tab, 5 and Enter
#   docs/screenshots/side-by-side/about.png        the About dialog
#   docs/screenshots/side-by-side/error.png        the box that a ratio of 0 opens
# made from those that scripts/screenshot.sh (Linux, Qt: docs/screenshots/)
# and scripts/screenshot-win32.sh (Windows, under Wine: docs/screenshots/win32/)
# write, and scripts/screenshot-web.sh's (docs/screenshots/web/) when there;
# with --shoot it runs the first two first.
#   scripts/screenshots-side-by-side.sh [--shoot [path/to/paliwex [build-win64]]]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --shoot ]; then
    scripts/screenshot.sh "${2:-build/src/app/paliwex}"
    scripts/screenshot-win32.sh "${3:-build-win64}"
fi
shots=docs/screenshots
out=$shots/side-by-side
mkdir -p "$out"
# The captions' face: Roboto, which scripts/install-deps.sh installs.
font=/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf

# pair NAME LINUX.png WINDOWS.png WEB.png: each under its caption, side by
# side, tops aligned, on white; the web build's (scripts/screenshot-web.sh)
# only when it was shot. No time stamps in the file, so that it changes only
# when a picture does.
pair() {
    local linux=$2 windows=$3 web=$4
    for f in "$linux" "$windows"; do
        [ -f "$f" ] || { echo "side-by-side: no $f (run with --shoot)" >&2; exit 1; }
    done
    local third=()
    if [ -f "$web" ]; then
        third=(\( \( label:'Web (Chromium)' -border 0x5 \) "$web" -gravity center -append -border 10 \))
    fi
    convert -background white -bordercolor white -font "$font" -pointsize 13 \
        \( \( label:'Linux (Qt)' -border 0x5 \) "$linux" -gravity center -append -border 10 \) \
        \( \( label:'Windows (Win32, under Wine)' -border 0x5 \) "$windows" -gravity center -append \
        -border 10 \) "${third[@]}" -gravity north +append -strip -define png:exclude-chunks=date,time "$out/$1.png"
}

pair main-result "$shots/main-result.png" "$shots/win32/main-result.png" "$shots/web/main-result.png"
pair about "$shots/about.png" "$shots/win32/about.png" "$shots/web/about.png"
pair error "$shots/scaled/error-100.png" "$shots/win32/error.png" "$shots/web/error.png"
echo "side-by-side: $out/{main-result,about,error}.png"
