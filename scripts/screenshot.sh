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
#   docs/screenshots/long-results/result-1-<N>-<percent>.png
#                                      results longer than their field, 1 : 7
#                                      and 1 : 30 with 1 litre of petrol, at
#                                      100 and 200 %
#   scripts/screenshot.sh [--long-results] [path/to/paliwex]
#                                      (--long-results: those alone)
set -euo pipefail
cd "$(dirname "$0")/.."
only_long=
if [ "${1:-}" = --long-results ]; then
    only_long=1
fi
program=${1:-build/src/app/paliwex}
[ -z "$only_long" ] || program=${2:-build/src/app/paliwex}
out=docs/screenshots
mkdir -p "$out/scaled" "$out/long-results"

if [ -z "${PALIWEX_SCREENSHOT_SERVER:-}" ]; then
    # Re-run inside xvfb-run, with a Polish locale for the "0,1" of the result.
    exec env -u LC_ALL -u LC_NUMERIC PALIWEX_SCREENSHOT_SERVER=1 LANG=pl_PL.UTF-8 QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi

pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null || true' EXIT

. scripts/wait-for-window.sh

# Types ratio $2, Tab, amount $3 and Enter into the window $1.
calculate() {
    xdotool windowfocus --sync "$1"
    xdotool type --delay 20 "$2"
    xdotool key Tab
    xdotool type --delay 20 "$3"
    xdotool key Return
}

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
    calculate "$window" 50 5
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
    calculate "$window" 0 5
    box=$(wait_for_window 'Paliwex' "$window")
    sleep 0.5
    import -window "$box" "$2"
    xdotool windowfocus --sync "$box" key Return
    sleep 0.3
    xdotool windowfocus --sync "$window" key alt+k
    wait "$pid"
    pid=
}

# The result of 1 : $2 with 1 litre of petrol, at Qt's scale factor $1, as $3.
shoot_long() {
    local window
    QT_SCALE_FACTOR=$1 "$program" &
    pid=$!
    window=$(wait_for_window 'Paliwex')
    sleep 0.5
    calculate "$window" "$2" 1
    sleep 0.5
    import -window "$window" "$3"
    xdotool key alt+k
    wait "$pid"
    pid=
}

for percent in 100 200; do
    for ratio in 7 30; do
        shoot_long "$((percent / 100))" "$ratio" "$out/long-results/result-1-$ratio-$percent.png"
    done
done
if [ -n "$only_long" ]; then
    trap - EXIT
    echo "screenshot: $out/long-results/"
    exit 0
fi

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
echo "screenshot: $out/main.png $out/main-result.png $out/about.png $out/scaled/ $out/long-results/"
