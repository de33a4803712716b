#!/usr/bin/env bash
# The Windows packages, in steps that run as separate tests (their
# CMakeLists.txt passes the build's places in PALIWEX_* variables):
#   check-windows-package.sh build            cpack: the zip and the installer
#   check-windows-package.sh zip              the zip holds paliwex.exe alone
#   check-windows-package.sh install          the installer, silent (/S), in
#                                             the build's Wine prefix
#   check-windows-package.sh installed_files  the install folder, the
#                                             uninstall entry, the PATH
#   check-windows-package.sh shortcut         the all-users Start-menu entries
#   check-windows-package.sh program_runs     the program, started as the
#                                             Start-menu entry starts it,
#                                             shows its window and ends with
#                                             exit code 0 when closed
#   check-windows-package.sh uninstall        the uninstaller, silent, takes
#                                             all of it away again
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for v in PALIWEX_BUILD_DIR PALIWEX_PACKAGES PALIWEX_VERSION PALIWEX_WINE_RUN PALIWEX_WINEPREFIX \
    PALIWEX_PROBE PALIWEX_ICO PALIWEX_MAIN_TITLE; do
    [ -n "${!v:-}" ] || fail "$v is not set (the tests set it: ctest --test-dir <the Windows build>)"
done

packages=$PALIWEX_PACKAGES
zip=$packages/paliwex-$PALIWEX_VERSION-win64.zip
installer=$packages/paliwex-$PALIWEX_VERSION-win64.exe
installed_mark=$packages/installed

# The same places seen from Linux and from the Windows programs.
drive_c=$PALIWEX_WINEPREFIX/drive_c
folder="$drive_c/Program Files/Paliwex"
win_folder='C:\Program Files\Paliwex'
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Paliwex"
win_menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Paliwex'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Paliwex'
folder_key='HKLM\Software\Paliwex\Paliwex'

wine_run() {
    "$PALIWEX_WINE_RUN" "$PALIWEX_WINEPREFIX" "$@"
}

# A Linux path as Wine's programs see it (drive Z: is /).
windows_path() {
    local p=${1//\//\\}
    echo "Z:$p"
}

# reg.exe's answer without its carriage returns; fails when the key is not there.
reg_query() { # key [reg query options...]
    local out
    out=$(wine_run reg query "$@" 2>/dev/null) || return 1
    tr -d '\r' <<<"$out"
}

# Whether a file is a 64-bit Windows GUI program. (grep -q reads from a
# variable: closing a pipe early would fail the writer under pipefail.)
is_win64_gui() { # file
    local kind
    kind=$(file -b "$1")
    grep -q '^PE32+ executable (GUI) x86-64' <<<"$kind"
}

# The files under a folder, relative to it, sorted; directories end with /.
listing() { # dir
    (cd "$1" && find . -mindepth 1 \( -type d -printf '%P/\n' \) -o -printf '%P\n') | LC_ALL=C sort
}

# The uninstaller, silently. "_?=" keeps it in its folder (otherwise it runs
# a copy of itself and returns before that has finished); it has to come last
# and unquoted, which only a command line made by hand gives: package_probe's.
uninstall() {
    wine_run "$PALIWEX_PROBE" exec "$win_folder\\Uninstall.exe" "/S _?=$win_folder"
}

build() {
    rm -rf "$packages"
    mkdir -p "$packages"
    (cd "$packages" && cpack --config "$PALIWEX_BUILD_DIR/CPackConfig.cmake" -B "$packages") \
        >"$packages/cpack.log" 2>&1 || fail "cpack failed: $(cat "$packages/cpack.log")"
    local f
    for f in "$zip" "$installer"; do
        [ -f "$f" ] || fail "cpack made no $(basename "$f"): $(ls "$packages")"
    done
    # Wine here runs 64-bit programs only, and the program is one.
    is_win64_gui "$installer" ||
        fail "the installer is not a 64-bit Windows program: $(file -b "$installer")"
    echo "built $(basename "$zip") ($(stat -c %s "$zip") bytes)," \
        "$(basename "$installer") ($(stat -c %s "$installer") bytes)"
}

zip() {
    local entries
    entries=$(cmake -E tar tf "$zip") || fail "cannot read $zip"
    [ "$entries" = paliwex.exe ] ||
        fail "$(basename "$zip") holds, instead of paliwex.exe alone:
$entries"
    local dir=$packages/unzipped
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
    is_win64_gui "$dir/paliwex.exe" ||
        fail "the zip's paliwex.exe is not a 64-bit Windows GUI program: $(file -b "$dir/paliwex.exe")"
    echo "$(basename "$zip") holds paliwex.exe alone ($(stat -c %s "$dir/paliwex.exe") bytes)"
}

install() {
    rm -f "$installed_mark"
    # What a run stopped half-way left behind goes first.
    if [ -f "$folder/Uninstall.exe" ]; then
        echo "taking away an earlier test's install"
        uninstall || true
    fi
    rm -rf "$folder" "$menu"
    # No copy of the Start-menu entry reaches the Linux desktop's own menus:
    # wine-run.sh turns Wine's winemenubuilder off for every program it runs.
    local status=0
    wine_run "$installer" /S || status=$?
    [ "$status" = 0 ] || fail "the silent installer ended with exit code $status"
    touch "$installed_mark"
    echo "installed $(basename "$installer") in $PALIWEX_WINEPREFIX"
}

installed_files() {
    local listed
    listed=$(listing "$folder") || fail "no install folder $win_folder"
    [ "$listed" = $'Uninstall.exe\npaliwex.exe' ] ||
        fail "$win_folder holds, instead of paliwex.exe and Uninstall.exe:
$listed"
    # Unpacked again here: package_zip may be running at the same time.
    local unzipped=$packages/unzipped-to-compare
    rm -rf "$unzipped"
    mkdir -p "$unzipped"
    (cd "$unzipped" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
    cmp -s "$folder/paliwex.exe" "$unzipped/paliwex.exe" ||
        fail "the installed paliwex.exe is not the zip's"

    # Windows' list of installed programs, each value with the type Windows
    # reads it as: reg prints "NAME TYPE VALUE", a DWORD in hexadecimal.
    local entry
    entry=$(reg_query "$uninstall_key") || fail "no uninstall entry $uninstall_key"
    typed() { # name
        sed -n "s/^ *$1 \{1,\}\(REG_[A-Z_]*\) *\(.*\)$/\1 \2/p" <<<"$entry"
    }
    local name want
    while IFS='|' read -r name want; do
        [ "$(typed "$name")" = "$want" ] || fail "uninstall entry $name: '$(typed "$name")', not '$want'; the entry:
$entry"
    done <<EOF
DisplayName|REG_SZ Paliwex
DisplayVersion|REG_SZ $PALIWEX_VERSION
Publisher|REG_SZ Paliwex
DisplayIcon|REG_SZ $win_folder\paliwex.exe
UninstallString|REG_SZ "$win_folder\Uninstall.exe"
NoModify|REG_DWORD 0x1
NoRepair|REG_DWORD 0x1
EOF
    # The size in KiB of what was installed, as Windows lists it.
    local size kib
    size=$(typed EstimatedSize)
    [ "${size%% *}" = REG_DWORD ] || fail "uninstall entry EstimatedSize: '$size', not a DWORD"
    kib=$(($(cat "$folder/paliwex.exe" "$folder/Uninstall.exe" | wc -c) / 1024))
    local listed_kib=$((${size#* }))
    [ "$listed_kib" -ge $((kib - 2)) ] && [ "$listed_kib" -le $((kib + 2)) ] ||
        fail "uninstall entry EstimatedSize: $listed_kib KiB, where the files take $kib KiB"

    # The PATH left alone, the machine's and the user's.
    local key path
    for key in 'HKLM\System\CurrentControlSet\Control\Session Manager\Environment' 'HKCU\Environment'; do
        path=$(reg_query "$key" /v PATH) || continue
        if grep -qi paliwex <<<"$path"; then
            fail "the installer put Paliwex on the PATH: $path"
        fi
    done
    echo "$win_folder holds paliwex.exe (the zip's) and Uninstall.exe; the uninstall entry is Paliwex $PALIWEX_VERSION"
}

shortcut() {
    local listed
    listed=$(listing "$menu") || fail "no Start-menu folder $win_menu"
    [ "$listed" = $'Odinstaluj Paliwex.lnk\nPaliwex.lnk' ] ||
        fail "the Start-menu folder holds, instead of Paliwex.lnk and Odinstaluj Paliwex.lnk:
$listed"
    wine_run "$PALIWEX_PROBE" shortcut "$win_menu\\Paliwex.lnk" "$win_folder\\paliwex.exe" \
        "$(windows_path "$PALIWEX_ICO")" || fail "the Start-menu entry Paliwex"
    wine_run "$PALIWEX_PROBE" shortcut "$win_menu\\Odinstaluj Paliwex.lnk" "$win_folder\\Uninstall.exe" \
        "$(windows_path "$PALIWEX_ICO")" || fail "the Start-menu entry Odinstaluj Paliwex"
}

program_runs() {
    # Without one, Wine's programs run but show no window, and the prefix's
    # desktop, made without a display, keeps later ones from showing theirs
    # until its wineserver has ended.
    [ -n "${DISPLAY:-}" ] ||
        fail "no X display: run the Windows tests under xvfb-run -a -s \"-screen 0 1280x1024x24\""
    wine_run "$PALIWEX_PROBE" run "$win_menu\\Paliwex.lnk" "$PALIWEX_MAIN_TITLE" ||
        fail "the program started from its Start-menu entry"
}

uninstall_step() {
    if [ ! -f "$installed_mark" ]; then
        echo "nothing to take away: package_install did not install"
        exit 77
    fi
    local status=0
    uninstall || status=$?
    [ "$status" = 0 ] || fail "the silent uninstaller ended with exit code $status"
    # With "_?=" the uninstaller cannot delete itself, nor so the folder.
    local listed
    listed=$(listing "$folder") || listed="(no folder)"
    [ "$listed" = Uninstall.exe ] || fail "after uninstalling, $win_folder still holds:
$listed"
    rm -f "$folder/Uninstall.exe"
    rmdir "$folder"
    [ ! -e "$menu" ] || fail "after uninstalling, the Start menu still holds $win_menu: $(listing "$menu")"
    ! reg_query "$uninstall_key" >/dev/null || fail "after uninstalling, $uninstall_key is still there"
    ! reg_query "$folder_key" >/dev/null || fail "after uninstalling, $folder_key is still there"
    rm -f "$installed_mark"
    local desktop_menu=${XDG_DATA_HOME:-$HOME/.local/share}/applications/wine/Programs/Paliwex
    [ ! -e "$desktop_menu" ] || fail "Wine copied the Start-menu entry into $desktop_menu"
    echo "uninstalled: the program, the uninstaller, the Start-menu entries and the registry entries are gone"
}

step=${1:-}
case "$step" in
build | zip | install | installed_files | shortcut | program_runs) "$step" ;;
uninstall) uninstall_step ;;
*) fail "unknown step '$step'" ;;
esac
