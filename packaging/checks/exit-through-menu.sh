#!/usr/bin/env bash
# Inside an X display: starts the program, waits for its window, clicks
# File, then Exit, and returns the program's exit code.
set -euo pipefail
"$1" &
pid=$!
window=$(timeout 20 xdotool search --sync --name '^Hex Calculator$' | head -n 1)
sleep 0.5  # let the first paint finish before clicking
# File is the menu bar's first entry, Exit the first item of its menu.
xdotool mousemove --window "$window" 12 8 click 1
sleep 0.5
xdotool mousemove --window "$window" 24 34 click 1
wait "$pid"
