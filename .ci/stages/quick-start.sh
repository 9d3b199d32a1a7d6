#!/usr/bin/env bash
# quick-start.sh root|user: the README's ./run.sh, as root or as a user
# without sudo (who has what it needs installed by an earlier stage): it
# builds, the window appears, File > Exit ends it with 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
quick_start_commands
harness_install test
start_x
case ${1:?root or user} in
    root) exit_through_menu ./run.sh ;;
    user)
        ensure_user user
        as_user user HEXCALC_WINDOW_WAIT=1800 scripts/exit-through-menu.sh ./run.sh
        ;;
    *) echo "quick-start.sh: root or user, not $1" >&2; exit 2 ;;
esac
