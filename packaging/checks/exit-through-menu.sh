#!/usr/bin/env bash
# Inside an X display: starts the program (any command, e.g. ./run.sh),
# waits for its window, clicks File, then Exit, and returns the program's
# exit code. A program that shows no window is ended.
set -euo pipefail
"$@" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(timeout 60 xdotool search --sync --name '^Hex Calculator$' | head -n 1)  || true
[ -n "$window" ] || { echo "no window \"Hex Calculator\" appeared"; exit 1; }
sleep 0.5  # let the first paint finish before clicking
# File is the menu bar's first entry, Exit the first item of its menu.
xdotool mousemove --window "$window" 12 8 click 1
sleep 0.5
xdotool mousemove --window "$window" 24 34 click 1
status=0
wait "$pid" || status=$?
trap - EXIT
echo "the program ended with $status after File > Exit"
exit "$status"
