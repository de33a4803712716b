#!/usr/bin/env bash
# The desktop entry and the metainfo as a distribution checks them: any
# message of desktop-file-validate, and any AppStream issue above pedantic,
# fails.
#   validate-desktop-files.sh RESOURCES_DIR
set -euo pipefail
. "$(dirname "$0")/common.sh"
dir=$1

out=$(desktop-file-validate "$dir/$id.desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate reports: $out"

appstreamcli validate --no-net --strict --override=url-not-secure=pedantic "$dir/$id.metainfo.xml" ||
    fail "appstreamcli validate rejects the metainfo"

# The three must name one another: the entry starts the installed binary and
# shows the installed icon; the metainfo launches the entry.
grep -qx "Exec=paliwex" "$dir/$id.desktop" || fail "the desktop entry does not start paliwex"
grep -qx "Icon=$id" "$dir/$id.desktop" || fail "the desktop entry does not show the icon $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$dir/$id.metainfo.xml" ||
    fail "the metainfo does not launch $id.desktop"
echo "desktop entry and metainfo valid"
