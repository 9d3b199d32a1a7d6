#!/usr/bin/env bash
# no-display.sh HEXCALC: where no display can be reached, the program says
# so and ends with exit code 1, never with a signal (a core dump): with no
# DISPLAY or WAYLAND_DISPLAY at all, and with a DISPLAY that nothing serves.
set -uo pipefail
program=$1
faults=0
# ends_plainly WHAT ENV...: the program under ENV ends with 1 and says why.
ends_plainly() {
    local what=$1 output status
    shift
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout $((60 * ${HEXCALC_TIME_SCALE:-1})) "$program" 2>&1)
    status=$?
    if [ $status -eq 1 ] && grep -q '^hexcalc: .*DISPLAY' <<<"$output"; then
        echo "$what: exit code 1, and: $(grep '^hexcalc: ' <<<"$output")"
    else
        printf '%s: exit code %d, and:\n%s\n' "$what" "$status" "$output"
        faults=1
    fi
}
ends_plainly "no display set"
# A display number no X server of this machine serves.
ends_plainly "a display that does not answer" DISPLAY=:"$((RANDOM % 1000 + 5000))"
exit $faults
