#!/usr/bin/env bash
# The web build's screenshots in docs/screenshots/web/ (scripts/screenshot-web.mjs
# says which): builds the site (build-web/, as ./dev web does) and shoots it
# in headless Chromium.
#   scripts/screenshot-web.sh [BUILD_DIR]   (default build-web, already configured or not)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-web}
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
[ -f "$build/build.ninja" ] ||
    emcmake cmake -S . -B "$build" -G Ninja -DPALIWEX_WERROR=ON -DPALIWEX_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "${PALIWEX_JOBS:-3}" --target paliwex_site paliwex_web_driver
PALIWEX_NODE_MODULES=$PWD/$build/tests/web/node_modules \
    node scripts/screenshot-web.mjs "$build/site" docs/screenshots/web
