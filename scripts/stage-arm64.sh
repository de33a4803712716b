#!/usr/bin/env bash
# The arm64 Linux stage, on a Debian 12 amd64 machine: installs what is
# missing of the cross toolchain and the arm64 multiarch packages, then
# cross-builds (build-arm64/), runs every test under qemu-aarch64-static and
# makes the arm64 Debian package. Safe to run again: it installs only what is
# missing and rebuilds only what changed.
#   scripts/stage-arm64.sh            all of it
#   scripts/stage-arm64.sh install    the packages only
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${PALIWEX_JOBS:-$(nproc)}
dir=build-arm64
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

packages=(
    # the cross compiler and the emulator that runs the tests
    g++-aarch64-linux-gnu qemu-user-static
    # what the build links, arm64 twins of the amd64 ones; their Multi-Arch:
    # same libraries must match the amd64 versions, which apt may upgrade
    qt6-base-dev:arm64 qt6-qpa-plugins:arm64 libgl-dev:arm64 libx11-dev:arm64
    libgtest-dev:arm64 libgmock-dev:arm64
    # the rendering tests read the fonts' strikes with FreeType
    libfreetype-dev:arm64
)

install_packages() {
    local updated=0
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        echo "stage-arm64: adding the arm64 architecture"
        "${sudo[@]}" dpkg --add-architecture arm64
        "${sudo[@]}" apt-get update -q
        updated=1
    fi
    local missing=()
    for p in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "stage-arm64: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    [ $updated = 1 ] || "${sudo[@]}" apt-get update -q
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_packages
[ "${1:-}" = install ] && exit 0

echo "== arm64 build (cross-built, tested under qemu)"
# No benchmarks: their library has no arm64 package here, and timings under
# an emulator mean nothing.
cmake -S . -B "$dir" -G Ninja -DPALIWEX_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DPALIWEX_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j "$jobs"

echo "== arm64 package"
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/paliwex_*_arm64.deb)
dpkg-deb -f "$deb" Architecture Depends
