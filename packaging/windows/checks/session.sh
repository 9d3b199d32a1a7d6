#!/usr/bin/env bash
# The X server and the Wine prefix the Windows package checks share (CTest's
# fixture windows_session):
#   session.sh start BUILD            a fresh prefix in BUILD/windows-session,
#                                     its server, an X server; both outlive it
#   session.sh run BUILD COMMAND...   COMMAND with that display and prefix,
#                                     and a Wine server started for it
#   session.sh stop BUILD             both servers ended
# What a check needs of the session is written once, into
# BUILD/windows-session/environment, and read by run.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../../scripts" && pwd)
action=${1:?start, run or stop} build=$(cd "${2:?the build folder}" && pwd)
shift 2
session=$build/windows-session
environment=$session/environment
source "$scripts/lib/wine.sh"

load() {
    [ -f "$environment" ] || { echo "no Windows session in $session: start it first" >&2; exit 1; }
    # shellcheck source=/dev/null  # written by start, below
    source "$environment"
}

case $action in
start)
    source "$scripts/lib/x.sh"
    # shellcheck source=/dev/null  # the build writes it
    source "$build/hexcalc-build.sh"
    [ ! -f "$environment" ] || "$0" stop "$build"
    rm -rf --one-file-system "$session"
    mkdir -p "$session"
    wine_defaults
    export WINEPREFIX=$session/prefix
    wine_new_prefix
    start_x
    start_wineserver
    {
        printf 'export %s=%q\n' DISPLAY "$DISPLAY" WINEPREFIX "$WINEPREFIX" WINEDEBUG "$WINEDEBUG" \
            WINEDLLOVERRIDES "$WINEDLLOVERRIDES" HEXCALC_TIME_SCALE "$HEXCALC_BUILD_TIME_SCALE"
    } >"$environment"
    x_server_pid >"$session/x.pid"
    echo "display $DISPLAY, Wine prefix $WINEPREFIX"
    ;;
run)
    load
    [ $# -gt 0 ] || { echo "session.sh run: no command" >&2; exit 1; }
    # A server of its own for each check, as Wine's desktop process keeps
    # what it met (a virtual desktop, the DPI of an earlier check).
    start_wineserver
    exec "$@"
    ;;
stop)
    load
    wineserver -k 2>/dev/null || true
    kill "$(cat "$session/x.pid")" 2>/dev/null || true
    rm -f "$environment"
    ;;
*)
    echo "session.sh: start, run or stop, not $action" >&2
    exit 1
    ;;
esac
