#!/usr/bin/env bash
# Screenshots of the Windows program under Wine, made under a private X
# server with a Polish locale (for the "0,1" of the result and the Polish
# bitmap face):
#   docs/screenshots/win32/main-result.png  after typing 50, Tab, 5 and Enter
#   docs/screenshots/win32/about.png        the About dialog, opened with Alt+O
#   docs/screenshots/win32/error.png        the box that a ratio of 0 opens
#   docs/screenshots/win32/warning.png      a letter typed: the warning shows
#   scripts/screenshot-win32.sh [build-win64]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-win64}")
program=$build/src/app/paliwex.exe
out=docs/screenshots/win32
mkdir -p "$out"

. scripts/polish-screen.sh
rerun_on_polish_screen "$build" "$0" "$@"

prefix=$build/wineprefix
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; WINEPREFIX=$prefix wineserver -k 2>/dev/null || true' EXIT

window_wait_seconds=20 # Wine starts slower
. scripts/wait-for-window.sh

# Waits up to 10 s until no visible window has the id $1. Without a window
# manager Wine's X11 driver waits 2 s on hiding each window for a manager's
# answer that never comes: the keys typed before the window is gone would
# go to a window on its way out.
wait_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    echo "screenshot: window $1 did not close" >&2
    return 1
}

start() {
    scripts/wine-run.sh "$prefix" "$program" &
    pid=$!
    main=$(wait_for_window Paliwex)
    sleep 0.5
    xdotool windowfocus --sync "$main"
    sleep 0.3
}

start
xdotool type --delay 40 50
xdotool key Tab
xdotool type --delay 40 5
xdotool key Return
sleep 0.5
import -window "$main" "$out/main-result.png"

xdotool key alt+o
about=$(wait_for_window 'O Programie\.\.\.')
sleep 0.5
import -window "$about" "$out/about.png"
xdotool key Return
wait_gone "$about"
sleep 0.3

# A letter: the warning takes the button's place.
xdotool key shift+Tab
xdotool type --delay 40 a
sleep 0.5
import -window "$main" "$out/warning.png"

# A ratio of 0: the division by zero goes to the error display.
xdotool key BackSpace
xdotool type --delay 40 0
xdotool key Return
box=$(wait_for_window Paliwex "$main")
sleep 0.5
import -window "$box" "$out/error.png"
# Return closes the box, and the keyboard is the main window's again.
xdotool key Return
wait_gone "$box"
sleep 0.3
xdotool key alt+F4
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || { echo "screenshot: paliwex.exe ended with $status" >&2; exit 1; }
echo "screenshot: $out/{main-result,about,error,warning}.png"
