# shellcheck shell=bash
# Sourced: a Wayland compositor of the checks' own, with no X server:
# weston, headless, drawing with pixman, on a socket named after this
# process in a runtime folder of its own.
#   start_weston [ARG...]  exports XDG_RUNTIME_DIR and WAYLAND_DISPLAY, unsets
#                          DISPLAY; waits for its socket (shows its log and
#                          fails if it does not come)
#   stop_weston
source "$(dirname "${BASH_SOURCE[0]}")/x.sh"  # wait_for_server
weston_pid='' weston_runtime=''
start_weston() {
    weston_runtime=$(mktemp -d)
    chmod 700 "$weston_runtime"
    export XDG_RUNTIME_DIR=$weston_runtime WAYLAND_DISPLAY=hexcalc-weston-$$
    unset DISPLAY
    # Weston 13 (Debian 13) names the renderer; weston 10 (Debian 12) has a
    # headless option for it.
    local renderer=--renderer=pixman
    weston --help 2>&1 | grep -q -- '--renderer' || renderer=--use-pixman
    # A plain desktop: no panel (its clock changes), one colour behind.
    printf '[shell]\npanel-position=none\nbackground-color=0xff3c3c3c\n' >"$weston_runtime/weston.ini"
    weston --backend=headless-backend.so "$renderer" --socket="$WAYLAND_DISPLAY" \
        --width=1280 --height=1024 --idle-time=0 --config="$weston_runtime/weston.ini" "$@" \
        >"$weston_runtime/weston.log" 2>&1 &
    weston_pid=$!
    wait_for_server "weston gave no socket $WAYLAND_DISPLAY" "$weston_pid" \
        "$weston_runtime/weston.log" $((20 * ${HEXCALC_TIME_SCALE:-1})) \
        test -S "$weston_runtime/$WAYLAND_DISPLAY" || return 1
    echo "weston $(weston --version 2>&1 | sed 's/^weston //'), headless, pixman: $WAYLAND_DISPLAY"
}
stop_weston() {
    [ -z "$weston_pid" ] || { kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null || true; }
    weston_pid=
    [ -z "$weston_runtime" ] || rm -rf "$weston_runtime"
    weston_runtime=
}
