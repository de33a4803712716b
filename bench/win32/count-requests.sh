#!/usr/bin/env bash
# Counts the Wine server requests each program of the Windows start-up
# benchmark makes up to its first wait for input (usage() below).
set -euo pipefail

usage() {
    cat <<'END'
usage: bench/win32/count-requests.sh BUILD_DIR [RUNS]
Under a display (xvfb-run), runs BUILD_DIR/bench/bench_startup.exe --requests,
each program RUNS times (15 by default), under a Wine server of its own that
traces every request, in a Wine prefix of its own (BUILD_DIR/bench/requests/
prefix, made as the build's), and prints each program's count from the trace
(count_requests.py says what is counted) and the kinds of request that differ
most between paliwex.exe and the window by hand. The trace and the launcher's
output stay in BUILD_DIR/bench/requests/.
END
}

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    usage >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
runs=${2:-15}
work=$build/bench/requests
prefix=$work/prefix
launcher=$build/bench/bench_startup.exe
[ -e "$launcher" ] || {
    echo "count-requests: no $launcher (build the Windows build first)" >&2
    exit 1
}
mkdir -p "$work"
# One count at a time in this prefix: its server is this script's alone.
exec 7>"$work/.lock"
flock 7

# The prefix made as the build's (fonts, no window manager), then left for
# its own server to end: the traced server must be the only one.
"$root/scripts/wine-run.sh" "$prefix" cmd.exe /c exit 7>&-
export WINEPREFIX=$prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
timeout 300 wineserver -w 7>&- || {
    echo "count-requests: the prefix's server did not end within 5 minutes" >&2
    exit 1
}

# The server writes each request to its standard error as it serves it.
# Started as a daemon, `wineserver` returns once the server listens, so the
# launcher finds it and starts no other. It ends by itself once the launcher
# and the prefix's services have gone (`wineserver -w` returns then), and the
# trace is whole only then: the counts wait for that, not for the launcher.
wineserver -d1 2>"$work/trace.txt" 7>&-
status=0
timeout 1800 wine "$launcher" --requests "$runs" >"$work/marks.txt" 2>"$work/launcher.log" 7>&- ||
    status=$?
if ! timeout 300 wineserver -w 7>&-; then
    echo "count-requests: the traced server did not end within 5 minutes" >&2
    wineserver -k 7>&- || true
    status=1
fi
if [ "$status" != 0 ]; then
    echo "count-requests: the launcher failed ($status):" >&2
    cat "$work/launcher.log" >&2
    exit 1
fi
# With the twelve kinds of request that differ most from the window by hand.
python3 "$here/count_requests.py" "$work/trace.txt" "$work/marks.txt" 12
