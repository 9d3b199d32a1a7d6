#!/usr/bin/env bash
# keys-and-exit.sh COMMAND...: inside an X display, starts the installed
# program (any command), clicks F F + 1 = on its keys, reads its three
# displays back through the clipboard (each selected and copied as a user
# would), checks them, then ends the program through File > Exit and
# returns its exit code. The window's places: see scripts/lib/window.sh.
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
start_program "$@"
for key in btN15 btN15 btAdd btN1 btResult; do
    click "$key"
done

clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
# read_display NAME EXPECTED: selects and copies the display's text, and
# waits for the clipboard to hold what is expected (or gives up after 10 s).
shown=()
read_display() {
    click "$1"
    xdotool key ctrl+a ctrl+c
    holds() { [ "$(clipboard)" = "$2" ]; }
    wait_until 10 "$1 showing \"$2\"" holds "$1" "$2" || true
    shown+=("$(clipboard)")
}
read_display edDisplay 0100
read_display edDisplayHex "00FF + 0001 = 0100"
read_display edDisplayDec "255 + 1 = 256"
printf 'displays: [%s] [%s] [%s]\n' "${shown[@]}"
[ "${shown[*]}" = "0100 00FF + 0001 = 0100 255 + 1 = 256" ] ||
    { echo "F F + 1 = shows something else"; exit 1; }
exit_by_menu "the keys gave the expected displays"
