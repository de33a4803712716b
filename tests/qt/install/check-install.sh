#!/usr/bin/env bash
# `cmake --install` puts exactly Paliwex's files in their places, under a
# chosen prefix and under DESTDIR, and the installed tree passes AppStream's
# check of metainfo, desktop entry and icons together.
#   check-install.sh BUILD_DIR HAS_PROGRAM
set -euo pipefail
. "$(dirname "$0")/common.sh"
build=$1 has_program=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/log" 2>&1 || fail "install failed: $(cat "$tmp/log")"
check_tree "the install under --prefix" "$tmp/prefix" "$has_program"
validate_tree "$tmp/prefix"
if [ "$has_program" = 1 ]; then
    [ -x "$tmp/prefix/bin/paliwex" ] || fail "bin/paliwex is not executable"
fi

DESTDIR=$tmp/stage cmake --install "$build" --prefix /opt/paliwex >"$tmp/log" 2>&1 ||
    fail "install with DESTDIR failed: $(cat "$tmp/log")"
[ -d "$tmp/stage/opt/paliwex" ] || fail "DESTDIR did not hold the prefix"
check_tree "the install under DESTDIR" "$tmp/stage/opt/paliwex" "$has_program"
[ "$(files_under "$tmp/stage" | grep -cv '^opt/paliwex/')" = 0 ] || fail "DESTDIR install wrote outside its prefix"

echo "install tree complete"
