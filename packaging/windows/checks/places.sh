#!/usr/bin/env bash
# places.sh BUILD: where the window's controls are on the windows platform,
# into BUILD/places-windows.txt, for the checks that click them
# (HEXCALC_PLACES_FILE). Runs in the Windows session (session.sh run).
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../../scripts" && pwd)
build=$(cd "${1:?the build folder}" && pwd)
places=$build/places-windows.txt
rm -f "$places"
QT_QPA_PLATFORM=windows "$scripts/wine-run.sh" "$build/bin/window_geometry.exe" >"$places.new" 2>/dev/null
grep -q '^mFileExit ' "$places.new" || { echo "window_geometry.exe gave no places"; exit 1; }
mv "$places.new" "$places"
echo "$(wc -l <"$places") places in $places"
