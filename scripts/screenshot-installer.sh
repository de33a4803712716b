#!/usr/bin/env bash
# Screenshots of every page of the Windows installer and of the uninstaller,
# under Wine on a private X server, clicked through as a user does (Enter on
# each page's default button):
#   docs/screenshots/win32/installer/install-1-welcome.png ... install-5-finish.png
#   docs/screenshots/win32/installer/program-started.png   the finish page's
#                                                          "Uruchom Paliwex"
#   docs/screenshots/win32/installer/uninstall-1-welcome.png ... uninstall-4-finish.png
# It installs into the build's Wine prefix and uninstalls again.
#   scripts/screenshot-installer.sh [build-win64]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-win64}")
out=docs/screenshots/win32/installer

. scripts/polish-screen.sh
rerun_on_polish_screen "$build" "$0" "$@"

prefix=$build/wineprefix
packages=$build/screenshot-packages
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true' EXIT
rm -rf "$packages" "$out"
mkdir -p "$packages" "$out"
(cd "$packages" && cpack -G NSIS --config "$build/CPackConfig.cmake" -B "$packages") >"$packages/cpack.log" 2>&1 ||
    { cat "$packages/cpack.log" >&2; exit 1; }
installer=$(ls "$packages"/paliwex-*-win64.exe)
version=$(basename "$installer" -win64.exe)
version=${version#paliwex-}

# shellcheck disable=SC2034 # read by wait-for-window.sh
window_wait_seconds=120 # Wine starts slowly on a busy machine
. scripts/wait-for-window.sh

# The window's picture, once it has stopped changing after the last key: the
# next page drawn (up to two minutes), then half a second without change.
last=
shoot() { # window, name
    local to=$out/$2.png shot=$packages/shot.png previous=$packages/previous.png
    for _ in $(seq 1200); do
        import -window "$1" "$shot" 2>/dev/null || true
        if [ -f "$shot" ] && { [ -z "$last" ] || ! cmp -s "$shot" "$last"; }; then
            if [ -f "$previous" ] && cmp -s "$shot" "$previous"; then
                cp "$shot" "$to"
                last=$to
                rm -f "$previous"
                echo "wrote $to"
                return 0
            fi
            cp "$shot" "$previous"
        fi
        sleep 0.5
    done
    echo "screenshot: the page $2 did not come" >&2
    exit 1
}

press() { # window, key
    xdotool windowfocus --sync "$1" key "$2"
}

scripts/wine-run.sh "$prefix" "$installer" &
setup=$(wait_for_window "Instalator Paliwex $version")
pages=(install-1-welcome install-2-licence install-3-folder install-4-files install-5-finish)
for page in "${pages[@]}"; do
    shoot "$setup" "$page"
    # The files page goes on by itself once done; its button then is "Dalej".
    press "$setup" Return
done
# "Uruchom Paliwex" is ticked: the finish started the program.
main=$(wait_for_window Paliwex)
sleep 1
import -window "$main" "$out/program-started.png"
echo "wrote $out/program-started.png"
press "$main" alt+k
wait

scripts/wine-run.sh "$prefix" 'C:\Program Files\Paliwex\Uninstall.exe' &
uninstall=$(wait_for_window "Deinstalator Paliwex $version")
last=
for page in uninstall-1-welcome uninstall-2-confirm uninstall-3-files uninstall-4-finish; do
    shoot "$uninstall" "$page"
    press "$uninstall" Return
done
wait
