#!/usr/bin/env bash
# hexcalc-ends.sh HEXCALC CLOSE_WINDOW HOW: starts the real program on an X
# server of its own and ends it as a user does, HOW being "menu" (File >
# Exit, clicked) or "close-box" (the window manager's close); the program
# must end by itself with exit code 0 within 20 s.
set -euo pipefail
checks=$(cd "$(dirname "$0")/../../packaging/checks" && pwd)
program=$1 close_window=$2 how=$3
case $how in
    menu)
        exec timeout 60 "$checks/with-x.sh" "$checks/exit-through-menu.sh" "$program" ;;
    close-box)
        exec timeout 60 "$checks/with-x.sh" bash -c '
            "$1" &
            pid=$!
            "$2" "Hex Calculator" || { kill "$pid"; exit 1; }
            for _ in $(seq 200); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
            if kill -0 "$pid" 2>/dev/null; then
                echo "still running after its window was closed"
                kill "$pid"
                exit 1
            fi
            status=0
            wait "$pid" || status=$?
            echo "the program ended with $status after the close box"
            exit "$status"' close-box "$program" "$close_window" ;;
esac
echo "unknown way to end it: $how" >&2
exit 2
