#!/usr/bin/env bash
# The suite with warnings as errors, by the README's own test command (which
# installs what it needs).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
log=$(mktemp)
read -ra test_command <<<"$(ci_test_command)"
HEXCALC_WERROR=ON "${test_command[@]}" 2>&1 | tee "$log"
suite_summary "$log" "the suite with warnings as errors"
rm -f "$log"
# For a clean system's installed program: where the window's controls are.
cp build/tools/window_geometry "$(ci_out_dir)/"
