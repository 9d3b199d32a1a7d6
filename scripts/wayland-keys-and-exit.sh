#!/usr/bin/env bash
# wayland-keys-and-exit.sh PROGRAM: the calculator as a native Wayland
# client, with no X server at all: weston (scripts/lib/wayland.sh) and a
# private session bus with the accessibility bus on it. Its toplevel must
# carry the program's application id (read from the client's own protocol
# log, WAYLAND_DEBUG); 1 2 + 3 × 2 = pressed over AT-SPI must give the
# right three displays; File > Exit, chosen there, must end it with 0. Each
# within a time limit.
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
source "$scripts/lib/wayland.sh"
program=$1
scale=${HEXCALC_TIME_SCALE:-1}
app_id=org.brindleford.HexCalculator
trap stop_weston EXIT
start_weston
log=$XDG_RUNTIME_DIR/client.log
status=0
timeout $((120 * scale)) dbus-run-session -- bash -c '
    program=$1 scripts=$2 log=$3 seconds=$4
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WAYLAND_DEBUG=1 "$program" 2>"$log" &
    pid=$!
    "$scripts/atspi-keys-and-exit.py" "$seconds" 1 2 Add 3 Multiply 2 Equals -- \
        002A "0012 + 0003 x 0002 = 002A" "18 + 3 x 2 = 42" ||
        { kill "$pid" 2>/dev/null; wait "$pid"; exit 1; }
    for _ in $(seq $((seconds * 5))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    kill -0 "$pid" 2>/dev/null && { echo "still running after File > Exit"; kill "$pid"; }
    wait "$pid"
' drive "$program" "$scripts" "$log" $((30 * scale)) >"$XDG_RUNTIME_DIR/drive.log" 2>&1 || status=$?
# The bus daemons' own chatter left out.
grep -v '^dbus-daemon\[\|^SpiRegistry' "$XDG_RUNTIME_DIR/drive.log" || true
if grep -q "set_app_id(\"$app_id\")" "$log"; then
    echo "a Wayland toplevel with the application id $app_id"
else
    echo "no Wayland toplevel with the application id $app_id; the client's log ends:"
    grep -v '^\[' "$log" | tail -n 20
    status=1
fi
[ "$status" -eq 0 ] || { echo "the program on Wayland: status $status"; exit 1; }
echo "the program ended with 0 after File > Exit, on Wayland"
