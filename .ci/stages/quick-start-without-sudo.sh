#!/usr/bin/env bash
# The README's quick start as a user without sudo, on a system without the
# project's packages: the test command must fail and give, word for word,
# the install command for the whole quick start (with sudo where sudo is
# installed, and with su), never a prompt.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
quick_start_commands
ensure_user user
mapfile -t packages < <(hexcalc_packages "${HEXCALC_QUICK_START_GROUPS[@]}")
mapfile -t missing < <(hexcalc_missing_packages "${packages[@]}")
[ ${#missing[@]} -gt 0 ] || { echo "the quick start's packages are installed already"; exit 1; }
status=0
log=$(mktemp)
as_user user "$(ci_test_command)" >"$log" 2>&1 || status=$?
cat "$log"
[ $status -ne 0 ] || { echo "$(ci_test_command) passed without its dependencies"; exit 1; }
while read -r advice; do
    grep -qxF "$advice" "$log" || { echo "not given: $advice"; exit 1; }
done < <(hexcalc_install_advice "${missing[@]}")
rm -f "$log"
