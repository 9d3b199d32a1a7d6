#!/usr/bin/env bash
# hexcalc-ends.sh HEXCALC GEOMETRY_TOOL CLOSE_WINDOW HOW: starts the real
# program on an X server of its own and ends it as a user does, HOW being
# "menu" (File > Exit, clicked) or "close-box" (the window manager's close);
# the program must end by itself with exit code 0 within 20 s.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
program=$1 close_window=$3 how=$4
export HEXCALC_GEOMETRY_TOOL=$2
case $how in
    menu)
        exec timeout $((60 * ${HEXCALC_TIME_SCALE:-1})) "$scripts/lib/x.sh" "$scripts/exit-through-menu.sh" "$program" ;;
    close-box)
        exec timeout $((60 * ${HEXCALC_TIME_SCALE:-1})) "$scripts/lib/x.sh" bash -c '
            source "$3/lib/window.sh"
            "$1" &
            pid=$!
            "$2" "Hex Calculator" || { kill "$pid"; exit 1; }
            ended() { ! kill -0 "$pid" 2>/dev/null; }
            wait_until 20 "the program ending after its close box" ended ||
                { kill "$pid"; exit 1; }
            status=0
            wait "$pid" || status=$?
            echo "the program ended with $status after the close box"
            exit "$status"' close-box "$program" "$close_window" "$scripts" ;;
esac
echo "unknown way to end it: $how" >&2
exit 2
