#!/usr/bin/env bash
# The Debian package, in three steps that run as separate tests:
#   check-package.sh build    BUILD_DIR OUT_DIR   cpack -G DEB into OUT_DIR
#   check-package.sh contents OUT_DIR HAS_PROGRAM  its control data and files
#   check-package.sh run      OUT_DIR              its program starts from a
#                                                  `dpkg -x` root and keeps its
#                                                  window up until asked to end
set -euo pipefail
. "$(dirname "$0")/common.sh"

version=1.0.0.6
# A cross build's package is of its target (PALIWEX_DEB_ARCHITECTURE), and its
# program starts through the emulator (PALIWEX_EMULATOR).
architecture=${PALIWEX_DEB_ARCHITECTURE:-$(dpkg --print-architecture)}
emulator=()
[ -n "${PALIWEX_EMULATOR:-}" ] && emulator=("$PALIWEX_EMULATOR")
deb_in() { # out_dir
    echo "$1/paliwex_${version}_${architecture}.deb"
}

build() { # build_dir, out_dir
    rm -rf "$2"
    mkdir -p "$2"
    (cd "$2" && cpack -G DEB --config "$1/CPackConfig.cmake" -B "$2") >"$2/cpack.log" 2>&1 ||
        fail "cpack failed: $(cat "$2/cpack.log")"
    [ -f "$(deb_in "$2")" ] || fail "no $(basename "$(deb_in "$2")") in $2: $(ls "$2")"
    echo "built $(deb_in "$2")"
}

field() { # deb, name
    dpkg-deb -f "$1" "$2"
}

contents() { # out_dir, has_program
    local deb
    deb=$(deb_in "$1")
    [ "$(field "$deb" Package)" = paliwex ] || fail "package name $(field "$deb" Package)"
    [ "$(field "$deb" Version)" = $version ] || fail "version $(field "$deb" Version)"
    [ "$(field "$deb" Section)" = utils ] || fail "section $(field "$deb" Section)"
    [ "$(field "$deb" Architecture)" = "$architecture" ] || fail "architecture $(field "$deb" Architecture)"
    # grep -q reads from variables: closing a pipe early would fail the writer under pipefail.
    local maintainer description
    maintainer=$(field "$deb" Maintainer)
    description=$(field "$deb" Description)
    grep -q '<.*@.*>' <<<"$maintainer" || fail "maintainer without an address: $maintainer"
    grep -q 'fuel mixture' <<<"$description" || fail "description: $description"

    # Depends: what the program links, as dpkg-shlibdeps found it, and what
    # it loads or starts at run time.
    local depends wanted=(fonts-wine fonts-roboto-unhinted xdg-utils qt6-qpa-plugins)
    depends=$(field "$deb" Depends)
    [ "$2" = 1 ] && wanted+=(libqt6widgets6 libqt6core6 libc6)
    local names
    names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g')
    for p in "${wanted[@]}"; do
        grep -qxF "$p" <<<"$names" || fail "Depends lacks $p: $depends"
    done

    local listed
    listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort)
    diff <(expected_files "$2") - <<<"$listed" ||
        fail "the package does not hold exactly the expected files under /usr (< missing, > unexpected)"
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ && $6 !~ /^\.\/usr\// { bad = 1 } END { exit bad }' ||
        fail "the package has files outside /usr"
    echo "package $(basename "$deb"): Depends: $depends"
}

run() { # out_dir
    local root=$1/root pid status
    rm -rf "$root"
    dpkg -x "$(deb_in "$1")" "$root" || fail "dpkg -x failed"
    validate_tree "$root/usr"
    [ -x "$root/usr/bin/paliwex" ] || fail "no executable usr/bin/paliwex in the package"

    QT_QPA_PLATFORM=offscreen "${emulator[@]}" "$root/usr/bin/paliwex" >"$1/run.log" 2>&1 &
    pid=$!
    # Up, with its signal handling in place, once it waits in its event loop
    # (poll or ppoll, seen three times running); under an emulator start-up
    # takes several times as long, so no fixed time would do.
    local waited=0 idle=0 call
    while [ $idle -lt 3 ]; do
        kill -0 "$pid" 2>/dev/null || {
            wait "$pid" && status=0 || status=$?
            fail "paliwex ended while starting, with status $status: $(cat "$1/run.log")"
        }
        [ $waited -lt 1200 ] || fail "paliwex did not reach its event loop within 2 minutes"
        call=$(cut -d' ' -f1 "/proc/$pid/syscall" 2>/dev/null || true)
        case "$call" in
        7 | 271) idle=$((idle + 1)) ;;
        *) idle=0 ;;
        esac
        sleep 0.1
        waited=$((waited + 1))
    done
    kill -TERM "$pid"
    wait "$pid" && status=0 || status=$?
    [ "$status" = 0 ] || fail "paliwex answered SIGTERM with status $status: $(cat "$1/run.log")"
    echo "the packaged paliwex ran and ended cleanly"
}

mode=$1
shift
case "$mode" in
build | contents | run) "$mode" "$@" ;;
*) fail "unknown step $mode" ;;
esac
