#!/usr/bin/env bash
# no-display.sh HEXCALC QT_PLUGINS: where no display can be reached, the program says
# so in one line of its own on the standard error stream, before and
# without anything of Qt's, writes nothing to the standard output, and ends
# with exit code 1, never with a signal (a core dump): with no DISPLAY or
# WAYLAND_DISPLAY at all, with a DISPLAY that nothing serves, and with a
# WAYLAND_DISPLAY that nothing serves (then it names the display, and says
# to install qt6-wayland only where QT_PLUGINS, Qt's plugin folder, holds
# no Wayland platform).
# Collects every fault before it fails, so no -e.
set -uo pipefail
program=$1 plugins=$2
faults=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# ends_plainly WHAT PATTERN ENV...: the program under ENV ends with 1 and
# its standard error is one line that matches PATTERN.
ends_plainly() {
    local what=$1 pattern=$2 status
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_DEBUG_PLUGINS "$@" \
        timeout $((60 * ${HEXCALC_TIME_SCALE:-1})) "$program" >"$scratch/out" 2>"$scratch/err"
    status=$?
    if [ $status -eq 1 ] && [ ! -s "$scratch/out" ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] &&
        grep -q "^hexcalc: .*$pattern" "$scratch/err"; then
        echo "$what: exit code 1, and alone on stderr: $(cat "$scratch/err")"
    else
        printf '%s: exit code %d; stdout:\n%s\nstderr:\n%s\n' "$what" "$status" \
            "$(cat "$scratch/out")" "$(cat "$scratch/err")"
        faults=1
    fi
}
ends_plainly "no display set" 'DISPLAY'
# Display numbers and sockets no server of this machine serves.
ends_plainly "a display that does not answer" 'DISPLAY=:5' DISPLAY=:"$((RANDOM % 1000 + 5000))"
if compgen -G "$plugins/platforms/libqwayland-*.so" >/dev/null; then
    said='no display could be reached (DISPLAY=, WAYLAND_DISPLAY=hexcalc-none-'
else
    said="WAYLAND_DISPLAY=hexcalc-none-[0-9]*), but Qt's Wayland platform is not installed"
fi
ends_plainly "a Wayland display that does not answer" "$said" \
    WAYLAND_DISPLAY="hexcalc-none-$RANDOM" XDG_RUNTIME_DIR="$scratch"
exit $faults
