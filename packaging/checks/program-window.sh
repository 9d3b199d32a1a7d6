# Sourced by the checks that drive the calculator's window inside an X display.

# start_program COMMAND...: starts it in the background and waits up to 60 s
# for its window "Hex Calculator"; sets pid and window. A program that shows
# no window, or that a failing check leaves behind, is ended.
start_program() {
    "$@" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    window=$(timeout 60 xdotool search --sync --name '^Hex Calculator$' | head -n 1) || true
    [ -n "$window" ] || { echo "no window \"Hex Calculator\" appeared"; exit 1; }
}

# exit_by_menu MESSAGE: clicks File, then Exit, waits for the program and
# exits with its exit code.
exit_by_menu() {
    # File is the menu bar's first entry, Exit the first item of its menu.
    xdotool mousemove --window "$window" 12 8 click 1
    sleep 0.5
    xdotool mousemove --window "$window" 24 34 click 1
    local status=0
    wait "$pid" || status=$?
    trap - EXIT
    echo "$1; the program ended with $status after File > Exit"
    exit "$status"
}
