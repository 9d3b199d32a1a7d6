#!/usr/bin/env bash
# The Debian package: no lintian error.
set -uo pipefail
output=$(lintian --tag-display-limit 0 "$1" 2>&1)
printf '%s\n' "$output"
! grep -qE '^E:' <<<"$output"
