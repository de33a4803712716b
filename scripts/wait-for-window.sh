# Sourced by the screenshot scripts: waiting for a window of the program.

# Prints the id of a visible window titled exactly $1 other than $2 (if
# given), waiting up to $window_wait_seconds (10 s unless set).
wait_for_window() {
    local id
    for _ in $(seq $((${window_wait_seconds:-10} * 10))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" | head -n 1) &&
            [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "screenshot: no window titled '$1' appeared" >&2
    return 1
}
