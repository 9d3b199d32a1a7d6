#!/usr/bin/env bash
# exit-through-menu.sh COMMAND...: inside an X display, starts the program
# (any command, e.g. ./run.sh), waits for its window, clicks File, then Exit,
# and returns the program's exit code. A program that shows no window is
# ended. The window's places: see scripts/lib/window.sh.
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
start_program "$@"
exit_by_menu "its window appeared"
