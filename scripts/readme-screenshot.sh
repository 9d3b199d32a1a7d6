#!/usr/bin/env bash
# Makes docs/screenshot.png: the calculator under Xvfb after 1 2 + 3 × 2 =.
# Needs xvfb, xdotool and imagemagick; run after a build.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] || [ "${1:-}" != --inside ]; then
    exec xvfb-run -a -s "-screen 0 640x720x24" "$0" --inside
fi

build/app/hexcalc &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(xdotool search --sync --name '^Hex Calculator$' | head -n 1)
sleep 0.5
read -r width height < <(xdotool getwindowgeometry --shell "$window" |
    awk -F= '/WIDTH/{w=$2} /HEIGHT/{h=$2} END{print w, h}')
menu=$((height - 563))  # the client area is 563 logical pixels high

# Clicks the key whose design rectangle (120 ppi) starts at x, y.
key() {
    local x=$(( ($1 + 25) * 4 / 5 )) y=$(( ($2 + 25) * 4 / 5 + menu ))
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.1
}
key 16 568; key 88 568; key 248 568; key 160 568; key 248 424; key 88 568; key 248 640
xdotool mousemove 600 700
sleep 0.3
import -window "$window" docs/screenshot.png
echo "wrote docs/screenshot.png (${width}x${height})"
