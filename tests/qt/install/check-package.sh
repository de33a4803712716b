#!/usr/bin/env bash
# The Debian package, in steps that run as separate tests:
#   check-package.sh build    BUILD_DIR OUT_DIR   cpack -G DEB into OUT_DIR
#   check-package.sh contents OUT_DIR HAS_PROGRAM  its control data and files
#   check-package.sh run      OUT_DIR              its program starts from a
#                                                  `dpkg -x` root, shows its
#                                                  window, of the class its
#                                                  desktop entry names, and
#                                                  ends cleanly when asked
#   check-package.sh lint     OUT_DIR              lintian's verdict, and
#                                                  its manual page read by man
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
    local depends wanted=(fonts-wine fonts-roboto-unhinted xdg-utils qt6-qpa-plugins qt6-translations-l10n)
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

    start_xvfb "$1/xvfb.log"
    QT_QPA_PLATFORM=xcb "${emulator[@]}" "$root/usr/bin/paliwex" >"$1/run.log" 2>&1 &
    pid=$!
    local window
    window=$(wait_for_window "$pid" Paliwex "$1/run.log") || exit 1

    # The desktop ties a window to its launcher by the window's class.
    local class wanted
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\([^"]*\)", "\([^"]*\)"$/\2/p')
    wanted=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$id.desktop")
    [ -n "$wanted" ] || fail "the desktop entry has no StartupWMClass"
    [ "$class" = "$wanted" ] ||
        fail "the window's class is '$class', the desktop entry's StartupWMClass '$wanted'"

    kill -TERM "$pid"
    wait "$pid" && status=0 || status=$?
    [ "$status" = 0 ] || fail "paliwex answered SIGTERM with status $status: $(cat "$1/run.log")"
    echo "the packaged paliwex showed its window of class $class and ended cleanly"
}

# Man and lintian read the package as a user and Debian do.
lint() { # out_dir
    local deb out root=$1/root-lint
    deb=$(deb_in "$1")
    out=$(lintian --tag-display-limit 0 --fail-on error,warning "$deb" 2>&1) ||
        fail "lintian rejects $(basename "$deb"):
$out"
    # Its tags, one a line ("E: paliwex: ..."); it also says it runs as root.
    ! grep -E '^[EW]: ' <<<"$out" || fail "lintian reports errors or warnings on $(basename "$deb")"
    rm -rf "$root"
    dpkg -x "$deb" "$root"
    local page=$root/usr/share/man/man1/paliwex.1.gz warnings text
    warnings=$(LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man cannot read paliwex.1.gz"
    [ -z "$warnings" ] || fail "man warns on paliwex(1): $warnings"
    # Wide lines, joined: no phrase broken across two.
    text=$(LC_ALL=C.UTF-8 MANWIDTH=250 man -l "$page" 2>/dev/null | tr -s ' \n' '  ')
    for words in "paliwex - two-stroke fuel mixture calculator" "--help" "--version" \
        "Używaj tylko cyfr!" "half a litre is 500" "/usr/bin/paliwex"; do
        grep -qF -- "$words" <<<"$text" || fail "paliwex(1) does not say \"$words\""
    done
    echo "lintian reports no error and no warning; paliwex(1) reads"
}
mode=$1
shift
case "$mode" in
build | contents | run | lint) "$mode" "$@" ;;
*) fail "unknown step $mode" ;;
esac
