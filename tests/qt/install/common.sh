# Shared by the install and package checks: what an installed Paliwex is made of.

id=io.github.paliwex.Paliwex

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The files an install puts under its prefix, sorted; the program only once
# the build has it.
expected_files() { # has_program
    {
        [ "$1" = 1 ] && echo bin/paliwex
        echo share/applications/$id.desktop
        echo share/metainfo/$id.metainfo.xml
        for n in 16 32 48 64 128 256; do
            echo share/icons/hicolor/${n}x${n}/apps/$id.png
        done
        echo share/icons/hicolor/scalable/apps/$id.svg
        echo share/doc/paliwex/copyright
        echo share/doc/paliwex/changelog.gz
        echo share/man/man1/paliwex.1.gz
    } | sort
}

# The files under a directory, relative to it, sorted.
files_under() { # dir
    (cd "$1" && find . -type f -o -type l) | sed 's|^\./||' | sort
}

# Fails with the difference when a tree does not hold exactly the expected files.
check_tree() { # what, dir, has_program
    local diff
    if ! diff=$(diff <(expected_files "$3") <(files_under "$2")); then
        fail "$1 differs from the expected files (< missing, > unexpected):
$diff"
    fi
}

# The AppStream view of an installed tree: metainfo, desktop entry and icons together.
validate_tree() { # dir
    # The homepage is the maker's plain-http address on purpose.
    appstreamcli validate-tree --no-net --strict --override=url-not-secure=pedantic "$1" ||
        fail "appstreamcli validate-tree rejects $1"
}

# A private X server for this script's programs: sets DISPLAY, ends with it.
start_xvfb() { # log
    local number display_fd
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$1" 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
    read -r -t 240 -u "$display_fd" number || fail "Xvfb did not start: $(cat "$1")"
    exec {display_fd}<&-
    export DISPLAY=":$number"
}

# Prints the id of the visible window titled exactly TITLE of process PID,
# once it is there. Minutes at most, for a program starved of the processor;
# fails at once when the program ends, saying what it printed.
wait_for_window() { # pid, title, program_log
    local found deadline=$((SECONDS + 240))
    while [ $SECONDS -lt $deadline ]; do
        found=$(xdotool search --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n 1) || true
        [ -n "$found" ] && { echo "$found"; return 0; }
        kill -0 "$1" 2>/dev/null ||
            fail "the program ended before showing a window titled $2: $(cat "$3")"
        sleep 0.1
    done
    fail "no window titled $2 within 240 s; the visible windows: $(xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do xdotool getwindowname "$w"; done | tr '\n' ';')"
}
