#!/usr/bin/env bash
# Screenshots of the real program, made under a private X server:
#   docs/screenshots/main.png          as it opens
#   docs/screenshots/main-result.png   after typing 50, Tab, 5 and Enter
#                                      (1 : 50, 5 litres of petrol)
#   docs/screenshots/about.png         the About dialog, opened with Alt+O
#   docs/screenshots/scaled/{main-result,about,error}-<percent>.png
#                                      the same at 100, 125, 150 and 200 %
#                                      (Qt's scale factor), and the box that
#                                      a ratio of 0 opens
#   scripts/screenshot.sh [path/to/paliwex]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/src/app/paliwex}
out=docs/screenshots
mkdir -p "$out/scaled"

if [ -z "${PALIWEX_SCREENSHOT_SERVER:-}" ]; then
    # Re-run inside xvfb-run, with a Polish locale for the "0,1" of the result.
    exec env -u LC_ALL -u LC_NUMERIC PALIWEX_SCREENSHOT_SERVER=1 LANG=pl_PL.UTF-8 QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi

pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null || true' EXIT

. scripts/wait-for-window.sh

# One run of the program at Qt's scale factor $1: shoots main-result and
# about as $2-<name>.png, and main.png too where $3 is "opening".
shoot_run() {
    local scale=$1 prefix=$2 window dialog
    QT_SCALE_FACTOR=$scale "$program" &
    pid=$!
    window=$(wait_for_window 'Paliwex')
    sleep 0.5
    if [ "${3:-}" = opening ]; then
        import -window "$window" "$out/main.png"
    fi
    xdotool windowfocus --sync "$window"
    xdotool type --delay 20 50
    xdotool key Tab
    xdotool type --delay 20 5
    xdotool key Return
    sleep 0.5
    import -window "$window" "$prefix-result.png"

    xdotool key alt+o
    dialog=$(wait_for_window 'O Programie\.\.\.')
    sleep 0.5
    import -window "$dialog" "$prefix-about.png"
    xdotool key Return # OK: the main window has the keyboard again
    sleep 0.3

    xdotool key alt+k
    wait "$pid"
    pid=
}

# The box that a ratio of 0 opens, at Qt's scale factor $1, as $2.
shoot_error() {
    local window box
    QT_SCALE_FACTOR=$1 "$program" &
    pid=$!
    window=$(wait_for_window 'Paliwex')
    xdotool windowfocus --sync "$window"
    xdotool type --delay 20 0
    xdotool key Tab
    xdotool type --delay 20 5
    xdotool key Return
    box=$(wait_for_window 'Paliwex' "$window")
    sleep 0.5
    import -window "$box" "$2"
    xdotool windowfocus --sync "$box" key Return
    sleep 0.3
    xdotool windowfocus --sync "$window" key alt+k
    wait "$pid"
    pid=
}

shoot_run 1 "$out/main" opening
mv "$out/main-about.png" "$out/about.png"
for percent in 100 125 150 200; do
    scale=$(printf '%d.%02d' $((percent / 100)) $((percent % 100)))
    shoot_run "$scale" "$out/scaled/main"
    mv "$out/scaled/main-result.png" "$out/scaled/main-result-$percent.png"
    mv "$out/scaled/main-about.png" "$out/scaled/about-$percent.png"
    shoot_error "$scale" "$out/scaled/error-$percent.png"
done
trap - EXIT
echo "screenshot: $out/main.png $out/main-result.png $out/about.png $out/scaled/"
