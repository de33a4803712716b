#!/usr/bin/env bash
# Installs the Debian 12 packages a task needs, through sudo when not root.
# Does nothing when all are present; says what it installs.
#   scripts/install-deps.sh [SET...]   (no SET: every set)
# The sets: run (build and run the Linux program: what `./dev run` needs),
# package (the README's Install section: build the .deb), then one for each
# stage of `./dev test` (plain, asan, release, win64, fuzz, arm64, web) and
# bench.
# A set lists what it adds to the sets it names with "+".
set -euo pipefail

declare -A sets=(
    # Qt, CMake, a compiler, Ninja; at run time the fonts the window is
    # designed in (Roboto: what its bitmap face gives way to on a scaled
    # screen), Qt's own Polish texts, the link opener.
    [run]="cmake ninja-build g++ pkg-config
        qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev qt6-translations-l10n
        fonts-wine fonts-roboto-unhinted xdg-utils"
    # The README's Install section: the run set and what cpack makes the
    # .deb with (file and dpkg-shlibdeps find the libraries it links).
    [package]="+run file dpkg-dev"
    # The tests of the Linux build: GoogleTest, X servers and tools to drive
    # and read windows, the screen reader's view (a session bus, the AT-SPI
    # bus, its client), the desktop files' and icons' checkers (ImageMagick,
    # librsvg: the icons are remade and compared), the version record's
    # compiler (llvm-rc), FreeType (the rendering tests read the fonts' strikes).
    [tests]="+package libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libfreetype-dev
        xvfb xauth xdotool x11-apps x11-utils imagemagick librsvg2-bin
        dbus-daemon dbus-bin at-spi2-core python3 python3-gi gir1.2-atspi-2.0
        desktop-file-utils appstream fakeroot llvm-14"
    [plain]="+tests"
    [asan]="+tests"
    # Its package checked as Debian checks one.
    [release]="+tests lintian"
    # The Windows build: MinGW-w64 (GCC 12, posix threads), GoogleTest's
    # sources to build with it, Wine and an X server to run its tests (file
    # tells what the packages hold), NSIS for its installer.
    [win64]="cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
        python3 wine64 wine nsis xvfb xauth file fonts-wine"
    [fuzz]="+tests clang libclang-rt-14-dev"
    # The host's half of the arm64 stage: the cross compiler, the emulator,
    # the test tools and lintian (it checks the arm64 package too);
    # scripts/stage-arm64.sh installs the arm64 half.
    [arm64]="+tests g++-aarch64-linux-gnu qemu-user-static lintian"
    # The start-up benchmark counts instructions with callgrind.
    [bench]="+tests +win64 +web valgrind"
    # The browser build: Emscripten and its optimiser, GoogleTest's sources
    # to build with it, node to run the tests compiled to WebAssembly and npm
    # to install the browser driver, Chromium to run the page; the page's
    # fonts and pyftsubset to cut them down, with the brotli module that
    # woff2 needs, its icons drawn from the scalable one (rsvg-convert),
    # python3's static server for `./dev web`.
    [web]="cmake ninja-build emscripten binaryen googletest nodejs npm chromium
        fonts-wine fonts-roboto-unhinted fonttools python3-brotli librsvg2-bin python3"
)

# The packages of a set and of the sets it names, once each.
expand() { # set
    [ -n "${sets[$1]+x}" ] || {
        echo "install-deps: no set '$1' (sets: ${!sets[*]})" >&2
        exit 2
    }
    local word
    for word in ${sets[$1]}; do
        case "$word" in
        +*) expand "${word#+}" ;;
        *) echo "$word" ;;
        esac
    done
}

[ $# -gt 0 ] || set -- "${!sets[@]}"
mapfile -t packages < <(for s in "$@"; do expand "$s"; done | sort -u)

# What the installed packages provide counts as installed: a node from
# outside Debian may bring its own npm (and conflict with Debian's).
declare -A provided=()
while read -r name; do
    [ -n "$name" ] && provided[$name]=1
done < <(dpkg-query -W -f='${Status}|${Provides}\n' 2>/dev/null |
    sed -n 's/^install ok installed|//p' | tr ',' '\n' | sed 's/ *(.*//; s/^ *//')

missing=()
for p in "${packages[@]}"; do
    if [ -z "${provided[$p]+x}" ] &&
        ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
