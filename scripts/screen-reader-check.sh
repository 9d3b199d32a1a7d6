#!/usr/bin/env bash
# screen-reader-check.sh PROGRAM: the calculator as a blind user meets it,
# with Orca, Debian's screen reader, on an X server of its own and a private
# session bus with the accessibility bus. Tab reaches the key 2 and Space
# presses it four times, a fifth press brings the input-error box, Return
# closes it; then Clear Clear 7 + 5 = are pressed over AT-SPI (the focus
# stays on 2), every display is asked for the word at its end, and File >
# Exit ends the program with 0. Orca's debug log must hold, in this order,
# the key, the display after four presses, the box's text and the result.
# What Orca says is what speech-dispatcher hears: its module for this check
# writes every message, a line each, to a file and has espeak-ng speak it
# into nothing (no sound device needed). Orca's own debug log is shown when
# the check fails.
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
scale=${HEXCALC_TIME_SCALE:-1}
source "$scripts/lib/x.sh"  # wait_for_server, start_x

# What must be heard, in this order (patterns: Orca 43 says "push button",
# Orca 48 "button").
expected=("2 *button." "*Result: 2, 2, 2, 2; decimal 8738*"
          "Too many hexadecimal digits for actual number size!*" "*Result: 0, 0, 0, C; decimal 12*")
# heard_in_order FILE [VERBOSE]: whether FILE's lines hold the expected
# ones in order; with VERBOSE, says which it found, or which it missed.
heard_in_order() {
    local line next=0 spoken=()
    [ -e "$1" ] && mapfile -t spoken <"$1"
    for line in "${spoken[@]}"; do
        [ "$next" -lt ${#expected[@]} ] || break
        # shellcheck disable=SC2053  # the expected lines are patterns
        if [[ $line == ${expected[next]} ]]; then
            [ -z "${2:-}" ] || echo "heard: $line"
            next=$((next + 1))
        fi
    done
    [ "$next" -lt ${#expected[@]} ] || return 0
    [ -z "${2:-}" ] || {
        echo "never heard \"${expected[next]}\" (after the lines above); all that was heard:"
        printf '  %s\n' "${spoken[@]}"
    }
    return 1
}

if [ "${1:-}" = --in-session ]; then
    program=$2 log=$3 heard=$4 seconds=$((30 * scale))
    orca --replace --debug-file="$log" >"$log.out" 2>&1 &
    orca_pid=$!
    # Its log comes in blocks, the first once Orca is well on its way.
    wait_for_server "Orca did not start" "$orca_pid" "$log.out" "$seconds" test -s "$log"
    sleep "$scale"
    "$program" &
    pid=$!
    window=$(timeout "$seconds" xdotool search --sync --name '^Hex Calculator$' | head -n 1)
    [ -n "$window" ] || { echo "no window within $seconds s"; exit 1; }
    xdotool windowfocus --sync "$window"
    sleep "$scale"
    xdotool key Tab
    for _ in 1 2 3 4 5; do sleep "$scale"; xdotool key space; done
    box=$(timeout "$seconds" xdotool search --sync --name '^Input error$' | head -n 1)
    [ -n "$box" ] || { echo "no input-error box within $seconds s"; exit 1; }
    sleep "$scale"
    xdotool key Return
    sleep "$scale"
    "$scripts/atspi-keys-and-exit.py" --word-at-end "$seconds" Clear Clear 7 Add 5 Equals -- \
        000C "0007 + 0005 = 000C" "7 + 5 = 12" ||
        { kill "$pid" 2>/dev/null; wait "$pid"; exit 1; }
    for _ in $(seq $((seconds * 5))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    kill -0 "$pid" 2>/dev/null && { echo "still running after File > Exit"; kill "$pid"; }
    wait "$pid"
    echo "the program ended with 0 after File > Exit"
    # Speech comes one message after another: wait for it to be said.
    for _ in $(seq $((seconds * 5))); do heard_in_order "$heard" && break; sleep 0.2; done
    kill -TERM "$orca_pid"
    wait "$orca_pid" 2>/dev/null || true
    exit 0
fi

program=$1
work=$(mktemp -d)
trap 'stop_x; rm -rf "$work"' EXIT
# A first login: no settings of Orca's or anybody's.
fresh_login "$work"
heard=$work/heard.txt
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
printf '%s\n' 'AddModule "heard" "sd_generic" "heard.conf"' 'DefaultModule heard' \
    'AudioOutputMethod "alsa"' 'AudioALSADevice "null"' \
    >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/heard.conf" <<END
GenericExecuteSynth "echo \'\$DATA\' >>$heard; espeak-ng --stdout \'\$DATA\' >/dev/null"
GenericCmdDependency "espeak-ng"
AddVoice "en" "MALE1" "en"
END
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
start_x
log=$work/orca.log
echo "$(orca --version) on $DISPLAY"
status=0
timeout $((180 * scale)) dbus-run-session -- "$0" --in-session "$program" "$log" "$heard" \
    >"$work/drive.log" 2>&1 || status=$?
# The bus daemons' own chatter left out.
grep -v '^dbus-daemon\[\|^SpiRegistry' "$work/drive.log" | uniq || true
if ! heard_in_order "$heard" verbose; then
    echo "Orca's log ends:"
    tail -n 40 "$log" 2>/dev/null || true
    status=1
fi
[ "$status" -eq 0 ] || { echo "the program with Orca: status $status"; exit 1; }
echo "a screen reader's user heard the key, the display, the box and the result"
