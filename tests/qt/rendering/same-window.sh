#!/usr/bin/env bash
# The start-up benchmark's hand-written window shows what the program shows at
# start-up, pixel for pixel, on one X server: each program saves the display's
# pixels of its window once it is active and painted, and ends.
#   same-window.sh HANDWRITTEN PROGRAM WORKDIR
set -euo pipefail
handwritten=$1 program=$2 work=$3
mkdir -p "$work"
if [ -z "${PALIWEX_SAME_WINDOW_SERVER:-}" ]; then
    exec env PALIWEX_SAME_WINDOW_SERVER=1 QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
for name in handwritten program; do
    rm -f "$work/$name.png"
    PALIWEX_PROBE_SHOT=$work/$name.png "${!name}" 2>"$work/$name.log" || {
        echo "same-window: $name ended with $? before its window was shot:" >&2
        cat "$work/$name.log" >&2
        exit 1
    }
done
# compare prints the number of differing pixels and exits 1 when there are any.
differing=$(compare -metric AE "$work/handwritten.png" "$work/program.png" "$work/difference.png" 2>&1) || true
if [ "$differing" != 0 ]; then
    echo "same-window: $differing pixels differ (compare's own words if not a number);" \
        "see $work/difference.png" >&2
    exit 1
fi
