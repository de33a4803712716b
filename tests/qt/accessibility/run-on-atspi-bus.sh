#!/usr/bin/env bash
# Runs a command as on a desktop with a screen reader: a private X server
# (Xvfb), a private session bus, the AT-SPI bus and registry that D-Bus starts
# on demand, and accessibility switched on as a screen reader switches it on.
#   run-on-atspi-bus.sh COMMAND [ARGS...]
set -euo pipefail

if [ -z "${PALIWEX_ATSPI_SESSION:-}" ]; then
    # A desktop's own accessibility bus, named here, would be used first.
    exec env -u AT_SPI_BUS_ADDRESS PALIWEX_ATSPI_SESSION=1 dbus-run-session -- "$0" "$@"
fi

log=$(mktemp)
# Xvfb writes its display number to a pipe: this end reads it.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$log"' EXIT
read -r -t 120 -u "$display_fd" number || { echo "Xvfb did not start:" >&2; cat "$log" >&2; exit 1; }
exec {display_fd}<&-
export DISPLAY=":$number"

# The same switch Orca sets: toolkits that watch it start their bridge.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
    string:ScreenReaderEnabled variant:boolean:true >/dev/null

"$@"
