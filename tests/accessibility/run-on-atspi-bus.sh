#!/usr/bin/env bash
# Runs a command as on a desktop with a screen reader: a private X server
# (Xvfb), a private session bus, the AT-SPI bus and registry that D-Bus starts
# on demand, and accessibility switched on as a screen reader switches it on.
#   run-on-atspi-bus.sh COMMAND [ARGS...]
set -euo pipefail

if [ -z "${PALIWEX_ATSPI_SESSION:-}" ]; then
    exec env PALIWEX_ATSPI_SESSION=1 dbus-run-session -- "$0" "$@"
fi

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
read -r -t 10 -u "$display_fd" number || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"

# The same switch Orca sets: toolkits that watch it start their bridge.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
    string:ScreenReaderEnabled variant:boolean:true >/dev/null

"$@"
