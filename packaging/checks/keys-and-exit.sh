#!/usr/bin/env bash
# Inside an X display: starts the program (any command), clicks F F + 1 =
# on its keys, reads its three displays back through the clipboard (each
# selected and copied as a user would), checks them, then ends the program
# through File > Exit and returns its exit code.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../bench/lib.sh"
places=$(key_places "$here/../../window/tf_calculator.ui")
source "$here/program-window.sh"
start_program "$@"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 563))  # the client area is 563 logical pixels high
at() { awk -v name="$1" '$1 == name { print $2, $3 }' <<<"$places"; }
for key in btN15 btN15 btAdd btN1 btResult; do
    read -r x y < <(at "$key")
    xdotool mousemove --window "$window" "$x" $((y + menu)) click 1
    sleep 0.2
done
# Where each display is, from the layout: (x, y) of its middle.
read_display() {  # read_display Y_IN_DESIGN_PIXELS
    local x=136 y=$(( $1 * 4 / 5 + menu ))
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.2
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    timeout 5 xclip -o -selection clipboard
}
read -r _ dy _ dh < <(awk '$1 == "display" { print $2, $3, $4, $5 }' <<<"$places")
main=$(read_display $(( (dy + dh / 2) * 5 / 4 )))
hex=$(read_display 64)   # the hexadecimal line's middle, design pixels
dec=$(read_display 30)   # the decimal line's middle
printf 'displays: [%s] [%s] [%s]\n' "$main" "$hex" "$dec"
[ "$main" = 0100 ] && [ "$hex" = "00FF + 0001 = 0100" ] && [ "$dec" = "255 + 1 = 256" ] ||
    { echo "F F + 1 = shows something else"; exit 1; }
exit_by_menu "the keys gave the expected displays"
