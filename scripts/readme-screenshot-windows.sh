#!/usr/bin/env bash
# Makes docs/screenshot-windows.png: the Windows build under Wine on Xvfb,
# after 1 2 + 3 × 2 =, cropped to the window. Run after .ci/windows.sh (it
# uses that run's installed folder, prefix and places).
#   scripts/readme-screenshot-windows.sh [BUILD_DIR]   (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-windows}")
source scripts/lib/packages.sh
source scripts/lib/x.sh
source scripts/lib/wine.sh
source scripts/lib/window.sh
hexcalc_ensure_packages screenshots
wine_environment "$build"
export HEXCALC_PLACES_FILE=$build/places-windows.txt
trap 'end_program; stop_wineserver; stop_x' EXIT
start_x
start_wineserver
source scripts/lib/screenshot.sh
shoot "wine $build/dist/bin/hexcalc.exe" docs/screenshot-windows.png
