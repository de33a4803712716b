#!/usr/bin/env bash
# The start-up benchmark's hand-written Win32 window shows what paliwex.exe
# shows at start-up, pixel for pixel, under one Wine and one display: each is
# started, shot once painted, and closed.
#   same-window.sh WINE_RUN PREFIX SHOOTER HANDWRITTEN PROGRAM WORKDIR
set -euo pipefail
wine_run=$1 prefix=$2 shooter=$3 handwritten=$4 program=$5 work=$6
mkdir -p "$work"
# A Windows path for a Linux one: Wine's drive Z: is the root.
windows_path() {
    local path
    path=$(realpath "$1")
    echo "Z:${path//\//\\}"
}
for name in handwritten program; do
    rm -f "$work/$name.bmp"
    "$wine_run" "$prefix" "$shooter" "$(windows_path "${!name}")" \
        "$(windows_path "$work")\\$name.bmp" 2>"$work/$name.log" || {
        echo "same-window: $name was not shot:" >&2
        cat "$work/$name.log" >&2
        exit 1
    }
done
# compare prints the number of differing pixels and exits 1 when there are any.
differing=$(compare -metric AE "$work/handwritten.bmp" "$work/program.bmp" "$work/difference.png" 2>&1) || true
if [ "$differing" != 0 ]; then
    echo "same-window: $differing pixels differ (compare's own words if not a number);" \
        "see $work/difference.png" >&2
    exit 1
fi
