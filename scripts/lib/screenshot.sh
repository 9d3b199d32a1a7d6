# shellcheck shell=bash
# Sourced, after window.sh, on an X display: the README's pictures.

# shoot COMMAND OUTPUT: starts the program (COMMAND split at blanks), clicks
# 1 2 + 3 × 2 =, moves the pointer off the window and writes the window's
# picture to OUTPUT; then ends the program through File > Exit and exits
# with its exit code.
shoot() {
    local command output=$2 key
    read -ra command <<<"$1"
    start_program "${command[@]}"
    for key in btN1 btN2 btAdd btN3 btMultiply btN2 btResult; do
        click "$key"
    done
    # The pointer to the screen's far corner, off the window (no hover).
    local screen_width screen_height
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    xdotool mousemove $((screen_width - 1)) $((screen_height - 1))
    # The picture once two grabs in a row are the same: the last repaint is in.
    local previous='' current
    picture_settled() {
        import -window "$(program_window)" "$output.grab.png"
        current=$(md5sum <"$output.grab.png")
        [ "$current" = "$previous" ] || { previous=$current; return 1; }
    }
    wait_until 10 "the window settling" picture_settled || exit 1
    mv "$output.grab.png" "$output"
    echo "wrote $output ($(identify -format '%wx%h' "$output"))"
    exit_by_menu "the picture is taken"
}
