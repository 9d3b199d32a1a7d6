#!/usr/bin/env bash
# The suite again, by the README's test command, under AddressSanitizer and
# UndefinedBehaviorSanitizer.
source "$(dirname "$0")/lib.sh"
HEXCALC_WERROR=ON HEXCALC_SANITIZE=1 $test_command
