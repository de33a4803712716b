# Cross-builds for arm64 Linux on a Debian 12 amd64 machine with the arm64
# multiarch packages (scripts/stage-arm64.sh installs them):
#   cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
# Qt's host tools (moc, rcc, uic) are the amd64 ones; the tests run under
# qemu-aarch64-static, which ctest puts in front of each test program.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(PALIWEX_CROSS_TARGET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${PALIWEX_CROSS_TARGET}-gcc)
set(CMAKE_CXX_COMPILER ${PALIWEX_CROSS_TARGET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${PALIWEX_CROSS_TARGET})

# Packages' CMake files from the arm64 multiarch directory; programs from the host.
set(CMAKE_PREFIX_PATH /usr/lib/${PALIWEX_CROSS_TARGET}/cmake)
set(CMAKE_FIND_ROOT_PATH /usr/lib/${PALIWEX_CROSS_TARGET} /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# No binfmt handler runs arm64 programs here: each one starts through qemu.
# Multiarch puts the arm64 loader at /lib/ld-linux-aarch64.so.1, so qemu needs no -L.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64-static)

set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
