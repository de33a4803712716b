# shellcheck shell=bash
# Sourced by the Windows screenshot scripts: runs the script again under a
# private X server with a Polish locale, unless it already runs so.
#   rerun_on_polish_screen BUILD_DIR "$0" "$@"
rerun_on_polish_screen() {
    local build=$1
    shift
    [ -z "${PALIWEX_SCREENSHOT_SERVER:-}" ] || return 0
    # Debian ships no generated Polish locale; one made in the build
    # directory (LOCPATH) gives Wine its Polish code page and separator.
    if [ ! -d "$build/locale/pl_PL.UTF-8" ]; then
        mkdir -p "$build/locale"
        localedef -i pl_PL -f UTF-8 "$build/locale/pl_PL.UTF-8"
    fi
    exec env -u LC_ALL -u LC_NUMERIC PALIWEX_SCREENSHOT_SERVER=1 LANG=pl_PL.UTF-8 \
        LOCPATH="$build/locale" xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
}
