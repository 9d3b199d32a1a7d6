#!/usr/bin/env bash
# Makes the Windows build's pictures in docs/: under Wine on Xvfb, after
# 1 2 + 3 × 2 =, cropped to the window. Run after
# cmake --workflow --preset windows-package: it starts the installed
# program in BUILD_DIR/dist, which that run's windows_install fills.
#   scripts/readme-screenshot-windows.sh [BUILD_DIR [DPI]]
# BUILD_DIR defaults to build-windows; at DPI 96 (the default) it writes
# docs/screenshot-windows.png, the README's, at any other DPI
# docs/screenshot-windows-<DPI>dpi.png (windows.md shows the one at 144).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-windows}")
dpi=${2:-96}
output=docs/screenshot-windows.png
[ "$dpi" = 96 ] || output=docs/screenshot-windows-${dpi}dpi.png
source scripts/lib/packages.sh
source scripts/lib/x.sh
source scripts/lib/wine.sh
source scripts/lib/window.sh
hexcalc_ensure_packages screenshots
# The tool below runs from the build folder: the Qt it was built with.
source "$build/hexcalc-build.sh"
wine_environment "$build" "$HEXCALC_BUILD_QT_PREFIX"
trap 'end_program; wine_set_dpi 96; stop_wineserver; stop_x' EXIT
# A screen as large as the default one at that density, so the window fits.
read -r x_width x_height < <(x_screen_size)
start_x "$((x_width * dpi / 96))x$((x_height * dpi / 96))"
start_wineserver
wine_set_dpi "$dpi"
# Where to click at that density: the geometry tool on the windows platform,
# under the same Wine settings as the program.
export HEXCALC_PLACES_FILE=$build/places-windows-${dpi}dpi.txt
QT_QPA_PLATFORM=windows scripts/wine-run.sh "$build/bin/window_geometry.exe" \
    >"$HEXCALC_PLACES_FILE" 2>/dev/null
source scripts/lib/screenshot.sh
shoot "wine $build/dist/hexcalc.exe" "$output"
