#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Paliwex
# needs. Does nothing when all are present; says what it installs.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    # tests, benchmarks, fuzzing
    libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    xvfb xauth xdotool x11-apps imagemagick
    libx11-dev libfreetype-dev # the rendering tests read the fonts' strikes
    # the screen reader's view: a session bus, the AT-SPI bus, its client
    dbus-daemon dbus-bin at-spi2-core python3 python3-gi gir1.2-atspi-2.0
    # desktop integration checks and the package
    desktop-file-utils appstream dpkg-dev file fakeroot
    llvm-14 # llvm-rc: the tests compile the Windows version record
    # the Windows build: MinGW-w64 (GCC 12, posix threads), GoogleTest's
    # sources to build with it, Wine to run its tests, NSIS for its installer
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
    wine64 wine nsis
    # run time: the fonts the window is designed in, the link opener
    # (Roboto: what the window's bitmap face gives way to on a scaled screen)
    fonts-wine fonts-roboto-unhinted xdg-utils
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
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
