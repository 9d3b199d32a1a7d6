#!/usr/bin/env bash
# The suite again, by the README's test command, under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
read -ra test_command <<<"$(ci_test_command)"
HEXCALC_WERROR=ON HEXCALC_SANITIZE=1 "${test_command[@]}"
