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
