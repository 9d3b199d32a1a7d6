#!/usr/bin/env bash
# with-x.sh COMMAND...: runs COMMAND on an X server of its own (Xvfb), on a
# display number the server picks itself, so that checks running side by
# side (or in other systems on the same machine) never share one.
# Sourced, it only defines start_x and stop_x.

# Each server claims its display number by its abstract socket, which is
# unique on the machine, also across chroots; so keep that socket on.
x_pid=
start_x() {
    local fd_file
    fd_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 800x700x24 -nolisten tcp 3>"$fd_file" >"$fd_file.log" 2>&1 &
    x_pid=$!
    local tries=0
    until grep -q '^[0-9]' "$fd_file" 2>/dev/null; do
        if ! kill -0 "$x_pid" 2>/dev/null || [ $tries -ge 100 ]; then
            echo "Xvfb gave no display:" >&2
            cat "$fd_file.log" >&2
            return 1
        fi
        sleep 0.1
        tries=$((tries + 1))
    done
    DISPLAY=:$(head -n 1 "$fd_file")
    export DISPLAY
    rm -f "$fd_file" "$fd_file.log"
}
stop_x() {
    [ -z "$x_pid" ] || { kill "$x_pid" 2>/dev/null; wait "$x_pid" 2>/dev/null || true; }
    x_pid=
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    trap stop_x EXIT
    start_x
    status=0
    "$@" || status=$?
    exit "$status"
fi
