#!/usr/bin/env bash
# Screenshots of the real program for the README, made under a private X
# server: docs/screenshots/main.png (as it opens), main-result.png (after
# typing 50, Tab, 5 and Enter: 1 : 50, 5 litres of petrol) and about.png (the
# About dialog, opened with Alt+O).
#   scripts/screenshot.sh [path/to/paliwex]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/src/app/paliwex}
out=docs/screenshots
mkdir -p "$out"

if [ -z "${PALIWEX_SCREENSHOT_SERVER:-}" ]; then
    # Re-run inside xvfb-run, with a Polish locale for the "0,1" of the result.
    exec env -u LC_ALL -u LC_NUMERIC PALIWEX_SCREENSHOT_SERVER=1 LANG=pl_PL.UTF-8 QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 640x480x24 -nolisten tcp" "$0" "$@"
fi

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# Prints the id of the visible window titled exactly $1, waiting up to 10 s.
wait_for_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ] &&
            { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "screenshot: no window titled '$1' appeared" >&2
    return 1
}

window=$(wait_for_window 'Paliwex')
sleep 0.5
import -window "$window" "$out/main.png"

xdotool windowfocus --sync "$window"
xdotool type --delay 20 50
xdotool key Tab
xdotool type --delay 20 5
xdotool key Return
sleep 0.5
import -window "$window" "$out/main-result.png"

xdotool key alt+o
dialog=$(wait_for_window 'O Programie\.\.\.')
sleep 0.5
import -window "$dialog" "$out/about.png"
xdotool key Return # OK: the main window has the keyboard again
sleep 0.3

xdotool key alt+k
wait "$pid"
trap - EXIT
echo "screenshot: $out/main.png $out/main-result.png $out/about.png"
