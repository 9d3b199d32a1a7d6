#!/usr/bin/env bash
# Inside an X display: starts the program (any command, e.g. ./run.sh),
# waits for its window, clicks File, then Exit, and returns the program's
# exit code. A program that shows no window is ended.
set -euo pipefail
source "$(dirname "$0")/program-window.sh"
start_program "$@"
sleep 0.5  # let the first paint finish before clicking
exit_by_menu "its window appeared"
