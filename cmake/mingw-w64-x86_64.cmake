# Cross build for 64-bit Windows with Debian's MinGW-w64 (the -posix
# compilers: their libstdc++ has std::thread), the tests run under Wine:
#   cmake -S . -B build-win64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PALIWEX_MINGW_TARGET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PALIWEX_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PALIWEX_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${PALIWEX_MINGW_TARGET}-windres)

# Headers, libraries and packages come from the MinGW-w64 tree only, never
# from the host's /usr; programs (tools run at build time) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${PALIWEX_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread linked in: an .exe then needs only the
# DLLs every Windows has.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Test programs (and gtest's discovery) run under Wine, in a prefix made once
# per build directory.
cmake_path(SET PALIWEX_WINE_RUN NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PALIWEX_WINE_RUN} ${CMAKE_BINARY_DIR}/wineprefix)
