#!/usr/bin/env bash
# Runs a Windows program under Wine (usage() below). The Windows build runs
# its tests through this (the toolchain file makes it CMake's emulator), with
# a Wine prefix of its own in the build directory.
set -euo pipefail

usage() {
    cat <<'END'
usage: scripts/wine-run.sh PREFIX_DIR PROGRAM.exe [ARGS...]
Runs PROGRAM.exe under Wine, quietly, in the Wine prefix PREFIX_DIR, and exits
with its exit code. The prefix is made on first use (wineboot -i), once however
many runs start at the same moment; delete it whenever nothing runs in it.
END
}

if [ $# -lt 2 ]; then
    usage >&2
    exit 2
fi
prefix=$1
shift
command -v wine >/dev/null || {
    echo "wine-run: wine is not installed (scripts/install-deps.sh installs it)" >&2
    exit 127
}

export WINEPREFIX=$prefix
export WINEDEBUG=-all
# No offer to install Wine's .NET or HTML engine: it would stop a test. No
# copy of a Start-menu entry a test installs in the Linux desktop's menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

ready=$prefix/.paliwex-ready
if [ ! -e "$ready" ]; then
    mkdir -p "$(dirname "$prefix")"
    exec 9>"$prefix.lock"
    flock 9
    if [ ! -e "$ready" ]; then
        # fd 9 closed for Wine: its server outlives wineboot and would keep
        # the lock from every other test.
        if ! wineboot -i >"$prefix.log" 2>&1 9>&-; then
            echo "wine-run: wineboot -i failed for $prefix:" >&2
            cat "$prefix.log" >&2
            exit 125
        fi
        # The forms' faces, MS Sans Serif (bitmaps, one file per code page)
        # and Tahoma, and Marlett, whose symbols are the title bar's buttons,
        # from Debian's fonts-wine, where this Wine does not find them itself.
        fonts=/usr/share/wine/fonts
        if [ -d "$fonts" ]; then
            cp -n "$fonts"/sserife*.fon "$fonts"/tahoma*.ttf "$fonts"/marlett.ttf \
                "$prefix/drive_c/windows/Fonts/" \
                2>/dev/null || true
        fi
        # Under a bare X server no window manager maps and unmaps Wine's
        # windows: unmanaged, a hidden window goes at once instead of after
        # Wine's wait of about 2 s for a manager that never answers.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
            >>"$prefix.log" 2>&1 9>&-
        touch "$ready"
    fi
    exec 9>&-
fi

# The first program to find no Wine server running starts it, and the
# prefix's services with it (services.exe, explorer.exe for the desktop):
# they keep that program's standard output and error open for as long as
# they run, and ctest waits for those to close, long after the test ended.
# So a server that is not running yet is started here, with the services,
# by programs of their own that write nowhere; once at a time, so that no
# test starts them meanwhile. The server stays 3 s after its last program.
exec 8>"$prefix.start.lock"
flock 8
if wineserver -p3 </dev/null >/dev/null 2>&1 8>&-; then
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1 8>&- || true
fi
exec 8>&-

exec wine "$@"
