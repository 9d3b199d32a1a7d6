#!/usr/bin/env bash
# Makes docs/screenshot-windows.png: the Windows build under Wine, in a Wine
# virtual desktop on Xvfb, after 1 2 + 3 × 2 =. Run after
# scripts/windows-ci.sh (it uses that run's installed folder and prefix).
#   scripts/readme-screenshot-windows.sh [BUILD_DIR]   (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-windows}")
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
source packaging/checks/with-x.sh
trap 'wineserver -k 2>/dev/null || true; stop_x' EXIT
start_x
wineserver -k 2>/dev/null || true
wineserver -p >/dev/null 2>&1 &
wine explorer /desktop=shot,700x700 "$build/dist/bin/hexcalc.exe" >/dev/null 2>&1 &
sleep 6
# The keys' centres on the desktop: the window sits at its design position,
# inside Wine's own frame.
for key in "396 582" "453 582" "591 582" "511 582" "591 467" "453 582" "591 639"; do
    read -r x y <<<"$key"
    xdotool mousemove "$x" "$y" click 1
    sleep 0.3
done
xdotool mousemove 690 690
sleep 0.5
import -window root -crop 273x612+360+63 +repage docs/screenshot-windows.png
echo "wrote docs/screenshot-windows.png"
