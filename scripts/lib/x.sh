#!/usr/bin/env bash
# The X server of the tests, checks, benchmarks and screenshots: an Xvfb of
# its own, on a display number the server picks itself, so that runs side by
# side (or in other systems on the same machine) never share one.
#   sourced:  start_x [WIDTHxHEIGHT]  (default: x_screen_size, below)
#             sets DISPLAY; stop_x; x_screen_size; x_server_pid;
#             fresh_login DIR
#   run:      scripts/lib/x.sh COMMAND...  runs COMMAND on a server of its own

# Each server claims its display number by its abstract socket, which is
# unique in the network namespace (the machine, for the systems CI starts
# side by side), also across chroots; so keep that socket on. start_x checks
# in /proc that its server holds it before anything connects. -noreset:
# by default the server resets when its last client leaves, and refuses a
# client that connects meanwhile ("could not connect to display"): seen
# when a check's short xdotool call ended just as the program connected.
# The screen's size, for those who size something by it (a Wine desktop).
x_width=1024 x_height=768
x_pid=
# wait_for_server WHAT PID LOG SECONDS COMMAND...: until COMMAND succeeds
# (the server PID is ready); fails, saying WHAT and showing LOG, if PID ends
# first or SECONDS pass.
wait_for_server() {
    local what=$1 pid=$2 log=$3 limit=$4 deadline=$((SECONDS + $4))
    shift 4
    until "$@" 2>/dev/null; do
        if ! kill -0 "$pid" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
            echo "$what within $limit s:" >&2
            cat "$log" >&2
            return 1
        fi
        sleep 0.1
    done
}
# x_screen_size: the default screen's width and height, "W H".
x_screen_size() { echo "$x_width $x_height"; }
# x_socket_is_ours PID NUMBER: whether the server PID holds the machine-wide
# (abstract) socket of display NUMBER, the one clients try first; read from
# /proc, so that nothing but the kernel's word counts.
x_socket_is_ours() {
    local pid=$1 number=$2 inodes inode
    inodes=$(find "/proc/$pid/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null |
        sed 's/^socket:\[\(.*\)\]$/\1/')
    [ -n "$inodes" ] || return 1
    inode=$(awk -v path="@/tmp/.X11-unix/X$number" '$8 == path { print $7; exit }' /proc/net/unix)
    [ -n "$inode" ] && grep -qx "$inode" <<<"$inodes"
}
# shellcheck disable=SC2120  # callers elsewhere pass a size
start_x() {
    local size=${1:-${x_width}x$x_height} fd_file number
    fd_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fd_file" >"$fd_file.log" 2>&1 &
    x_pid=$!
    # A busy machine may take its time: the limit grows with the time scale.
    wait_for_server "Xvfb gave no display" "$x_pid" "$fd_file.log" $((30 * ${HEXCALC_TIME_SCALE:-1})) \
        grep -q '^[0-9][0-9]*$' "$fd_file" || return 1
    number=$(head -n 1 "$fd_file")
    # The number is the server's only once it holds that display's socket:
    # a client of this display then reaches this server and no other.
    x_socket_is_ours "$x_pid" "$number" ||
        { echo "Xvfb reported display :$number without holding its socket" >&2; stop_x; return 1; }
    DISPLAY=:$number
    export DISPLAY
    rm -f "$fd_file" "$fd_file.log"
}
# fresh_login DIR: a first login's session in DIR for what runs on the
# server: fresh home and XDG folders, exported, the runtime folder private.
fresh_login() {
    export HOME=$1/home XDG_CONFIG_HOME=$1/config XDG_CACHE_HOME=$1/cache
    export XDG_DATA_HOME=$1/data XDG_RUNTIME_DIR=$1/runtime
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}
# x_server_pid: the process of the server start_x started.
x_server_pid() { echo "$x_pid"; }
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
