# shellcheck shell=bash
# Sourced: the calculator's window on the current X display, driven as a user
# drives it. Where its controls are comes from the window code itself (the
# window_geometry tool), never from numbers copied here.
#
#   load_places             where the controls are: the file
#                           $HEXCALC_PLACES_FILE if set, else the output of
#                           $HEXCALC_GEOMETRY_TOOL or the project build's tool
#   place NAME              "X Y WIDTH HEIGHT" of a control or menu entry
#   place_names PATTERN     the names that match; places_text: all lines
#   start_program CMD...    starts it; waits for its window
#   program_window          the X window start_program found
#   hexcalc_window_title    the pattern its title matches
#   end_program             ends it, if it still runs (for a caller's EXIT
#                           trap; start_program sets one when there is none)
#   click NAME              clicks the middle of NAME in the window
#   exit_by_menu MESSAGE    File > Exit, then exits with the program's code

lib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
project_dir=$(cd "$lib_dir/../.." && pwd)
window_title='^Hex Calculator$'
hexcalc_window_title() { echo "$window_title"; }
program_window() { echo "$window"; }

# wait_until SECONDS WHAT COMMAND...: until COMMAND succeeds; fails after
# SECONDS (times HEXCALC_TIME_SCALE, under an emulator) saying what did not
# happen.
wait_until() {
    local limit=$(($1 * ${HEXCALC_TIME_SCALE:-1}))
    local deadline=$((SECONDS + limit)) what=$2
    shift 2
    until "$@"; do
        if [ $SECONDS -ge $deadline ]; then
            echo "$what did not happen within $limit s" >&2
            return 1
        fi
        sleep 0.05
    done
}

places=
load_places() {
    [ -z "$places" ] || return 0
    if [ -n "${HEXCALC_PLACES_FILE:-}" ]; then
        places=$(tr -d '\r' <"$HEXCALC_PLACES_FILE")
        return 0
    fi
    local tool=${HEXCALC_GEOMETRY_TOOL:-$project_dir/build/tools/window_geometry}
    # ./run.sh builds the program alone: the tool comes from that build.
    [ -n "${HEXCALC_GEOMETRY_TOOL:-}" ] || [ -x "$tool" ] ||
        [ ! -f "$project_dir/build/build.ninja" ] ||
        cmake --build "$project_dir/build" --target window_geometry >/dev/null
    # On the display the program uses, so that its fonts size the menus.
    places=$(QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-xcb} "$tool" 2>/dev/null | tr -d '\r') &&
        grep -q '^mFileExit ' <<<"$places" ||
        { echo "the window geometry tool gave no places: $tool" >&2; return 1; }
}

place() {
    load_places
    local found
    found=$(awk -v name="$1" '$1 == name { print $2, $3, $4, $5 }' <<<"$places")
    [ -n "$found" ] || { echo "no place for $1" >&2; return 1; }
    echo "$found"
}

# place_names PATTERN: the names of the places that match (a regular
# expression), one a line.
place_names() {
    load_places
    awk -v pattern="$1" '$1 ~ pattern { print $1 }' <<<"$places"
}

# places_text: the places as the tool printed them (for a program that
# reads them from a file).
places_text() {
    load_places
    printf '%s\n' "$places"
}

centre() {
    local x y w h
    read -r x y w h < <(place "$1")
    echo $((x + w / 2)) $((y + h / 2))
}

visible_windows() { xdotool search --onlyvisible --class . 2>/dev/null | wc -l; }

# start_program COMMAND...: starts it in the background and waits for its
# window to be shown, up to HEXCALC_WINDOW_WAIT seconds (60; a command that
# builds first may want more). A program that shows no window, or that a
# failing check leaves behind, is ended.
pid=
end_program() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
}

start_program() {
    "$@" &
    pid=$!
    [ -n "$(trap -p EXIT)" ] || trap end_program EXIT
    # Asked again and again rather than with --sync: xdotool fails outright
    # (BadWindow) when another window goes while it looks.
    shown() {
        window=$(xdotool search --onlyvisible --name "$window_title" 2>/dev/null | head -n 1)
        [ -n "$window" ] && return 0
        # A program that ended shows nothing: said at once, with its status.
        if ! kill -0 "$pid" 2>/dev/null; then
            local status=0
            wait "$pid" || status=$?
            pid=
            echo "the program ended with $status before it showed a window" >&2
            exit 1
        fi
        return 1
    }
    wait_until "${HEXCALC_WINDOW_WAIT:-60}" "a window \"Hex Calculator\" shown" shown || exit 1
    load_places || exit 1
    # Where a window system adds a frame to the X window (Wine may), the
    # window's own area sits at the bottom, centred.
    local WIDTH HEIGHT _w _h
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    read -r _ _ _w _h < <(place window)
    frame_x=$(((WIDTH - _w) / 2)) frame_y=$((HEIGHT - _h))
}

click() {
    local x y
    read -r x y < <(centre "$1")
    xdotool mousemove --window "$window" $((x + frame_x)) $((y + frame_y)) click 1
}

# exit_by_menu MESSAGE: clicks File, waits for its menu, clicks Exit, waits up
# to 20 s for the program to end and exits with its exit code.
exit_by_menu() {
    local before
    before=$(visible_windows)
    click mFile
    menu_shown() { [ "$(visible_windows)" -gt "$before" ]; }
    wait_until 10 "the File menu opening" menu_shown || exit 1
    click mFileExit
    program_ended() { ! kill -0 "$pid" 2>/dev/null; }
    wait_until 20 "the program ending after File > Exit" program_ended || exit 1
    local status=0
    wait "$pid" || status=$?
    pid=
    echo "$1; the program ended with $status after File > Exit"
    exit "$status"
}
