#!/usr/bin/env bash
# Makes docs/screenshot-wayland.png: the calculator as a native Wayland
# client under weston (headless, pixman; no X server) after 1 2 + 3 × 2 =,
# pressed over AT-SPI, cropped to the window as Qt draws it with its own
# frame. Run after a build (./test.sh); installs what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/wayland.sh
hexcalc_ensure_packages wayland wayland_picture screenshots
output=docs/screenshot-wayland.png
trap stop_weston EXIT
start_weston --debug
work=$XDG_RUNTIME_DIR
# shoot: weston's own screenshooter, into a folder of its own; prints the file.
shoot() {
    rm -rf "$work/shot" && mkdir "$work/shot"
    (cd "$work/shot" && weston-screenshooter >/dev/null 2>&1)
    ls "$work"/shot/*.png
}
dbus-run-session -- bash -c '
    work=$1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/app/hexcalc &
    pid=$!
    scripts/atspi-keys-and-exit.py --hold "$work/ready" 30 1 2 Add 3 Multiply 2 Equals -- \
        002A "0012 + 0003 x 0002 = 002A" "18 + 3 x 2 = 42" &
    driver=$!
    for _ in $(seq 150); do [ -e "$work/ready" ] && break; sleep 0.2; done
    [ -e "$work/ready" ] || { kill "$pid" "$driver"; exit 1; }
    sleep 1  # the last repaint
    touch "$work/shoot" && for _ in $(seq 150); do [ ! -e "$work/shoot" ] && break; sleep 0.2; done
    rm -f "$work/ready"
    wait "$driver" && wait "$pid"
' shoot "$work" >/dev/null 2>&1 &
session=$!
for _ in $(seq 200); do [ -e "$work/shoot" ] && break; sleep 0.2; done
[ -e "$work/shoot" ] || { echo "the calculator never showed the expected displays"; exit 1; }
picture=$(shoot)
rm -f "$work/shoot"
wait "$session" || { echo "the calculator did not end with 0 after File > Exit"; exit 1; }
# The window: all that is not the desktop's one colour (scripts/lib/wayland.sh).
convert "$picture" -trim +repage -strip "$output"
echo "wrote $output ($(identify -format '%wx%h' "$output"))"
