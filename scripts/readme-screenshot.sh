#!/usr/bin/env bash
# Makes docs/screenshot.png, the README's first picture: the calculator under
# Xvfb after 1 2 + 3 × 2 =. Run after a build (./test.sh); installs the
# screenshots' packages.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/x.sh
source scripts/lib/window.sh
hexcalc_ensure_packages screenshots
trap 'end_program; stop_x' EXIT
start_x
source scripts/lib/screenshot.sh
shoot build/app/hexcalc docs/screenshot.png
