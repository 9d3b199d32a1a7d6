#!/usr/bin/env bash
# The suite with warnings as errors, by the README's own test command (which
# installs what it needs); then a clone's build, stamped with its last
# commit's time, stamped again after a new commit.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
log=$(mktemp)
read -ra test_command <<<"$(ci_test_command)"
HEXCALC_WERROR=ON "${test_command[@]}" 2>&1 | tee "$log"
suite_summary "$log" "the suite with warnings as errors"
rm -f "$log"
step "a clone's build takes its last commit's time, and a new commit's"
packaging/checks/epoch-follows-the-commit.sh .
