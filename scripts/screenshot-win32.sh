#!/usr/bin/env bash
# Screenshots of the Windows program under Wine, made under a private X
# server with a Polish locale (for the "0,1" of the result and the Polish
# bitmap face):
#   docs/screenshots/win32/main-result.png  after typing 50, Tab, 5 and Enter
#   docs/screenshots/win32/about.png        the About dialog, opened with Alt+O
#   docs/screenshots/win32/error.png        the box that a ratio of 0 opens
#   docs/screenshots/win32/warning.png      a letter typed: the warning shows
#   docs/screenshots/win32/long-results/result-1-<N>-<percent>.png
#       results longer than their field, 1 : 7 and 1 : 30 with 1 litre of
#       petrol, at 100 and 200 % (a prefix of its own at 192 dots per inch,
#       build-win64/wineprefix-192dpi)
#   scripts/screenshot-win32.sh [--long-results] [build-win64]
#       (--long-results: those alone)
set -euo pipefail
cd "$(dirname "$0")/.."
only_long=
if [ "${1:-}" = --long-results ]; then
    only_long=1
    shift
fi
build=$(realpath "${1:-build-win64}")
program=$build/src/app/paliwex.exe
out=docs/screenshots/win32
mkdir -p "$out" "$out/long-results"

. scripts/polish-screen.sh
rerun_on_polish_screen "$build" "$0" ${only_long:+--long-results} "$@"

prefix=$build/wineprefix
scaled_prefix=$build/wineprefix-192dpi
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null
      for p in "$prefix" "$scaled_prefix"; do WINEPREFIX=$p wineserver -k 2>/dev/null; done
      true' EXIT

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

# Starts the program in the prefix $1 (the build's unless given).
start() {
    scripts/wine-run.sh "${1:-$prefix}" "$program" &
    pid=$!
    main=$(wait_for_window Paliwex)
    sleep 0.5
    xdotool windowfocus --sync "$main"
    sleep 0.3
}

# Types ratio $1, Tab, amount $2 and Enter.
calculate() {
    xdotool type --delay 40 "$1"
    xdotool key Tab
    xdotool type --delay 40 "$2"
    xdotool key Return
}

# Ends the program with Alt+F4, as the user would.
finish() {
    local status=0
    xdotool key alt+F4
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || { echo "screenshot: paliwex.exe ended with $status" >&2; exit 1; }
}

# The result of 1 : $2 with 1 litre of petrol, the program run in the
# prefix $1, as $3.
shoot_long() {
    start "$1"
    calculate "$2" 1
    sleep 0.5
    import -window "$main" "$3"
    finish
}

# A prefix of its own, made on first use, whose screen has 192 dots per inch
# (200 %); the build's prefix stays at 96.
scripts/wine-run.sh "$scaled_prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
    /t REG_DWORD /d 192 /f >/dev/null
for ratio in 7 30; do
    shoot_long "$prefix" "$ratio" "$out/long-results/result-1-$ratio-100.png"
    shoot_long "$scaled_prefix" "$ratio" "$out/long-results/result-1-$ratio-200.png"
done
if [ -n "$only_long" ]; then
    trap - EXIT
    for p in "$prefix" "$scaled_prefix"; do WINEPREFIX=$p wineserver -k 2>/dev/null || true; done
    echo "screenshot: $out/long-results/"
    exit 0
fi

start
calculate 50 5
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
finish
echo "screenshot: $out/{main-result,about,error,warning}.png $out/long-results/"
