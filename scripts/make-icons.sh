#!/usr/bin/env bash
# Makes every rendering of the icon from app/icons/hexcalc.svg, and the
# Windows icon from them: the PNGs of the window icon and the icon theme in
# app/icons, the sizes only Windows' shell draws (20 and 40 px, at 125 % and
# 150 %) in packaging/windows/icons, and packaging/windows/hexcalc.ico with
# all of them from 16 to 256 px. Run after editing the SVG.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
hexcalc_ensure_packages icons
svg=app/icons/hexcalc.svg
render() { rsvg-convert -w "$1" -h "$1" "$svg" -o "$2"; }
for size in 16 24 32 48 64 128 256; do
    render "$size" "app/icons/hexcalc-$size.png"
done
mkdir -p packaging/windows/icons
for size in 20 40; do
    render "$size" "packaging/windows/icons/hexcalc-$size.png"
done
# 20 and 40 px go in as PNG too: as bitmaps from icotool they did not read
# back as the same picture.
icotool -c -o packaging/windows/hexcalc.ico app/icons/hexcalc-16.png \
    --raw=packaging/windows/icons/hexcalc-20.png app/icons/hexcalc-24.png \
    app/icons/hexcalc-32.png --raw=packaging/windows/icons/hexcalc-40.png \
    app/icons/hexcalc-48.png app/icons/hexcalc-64.png --raw=app/icons/hexcalc-256.png
icotool -l packaging/windows/hexcalc.ico
