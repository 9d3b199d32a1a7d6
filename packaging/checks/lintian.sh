#!/usr/bin/env bash
# The Debian package: no lintian error, and no program whose libraries the
# package does not declare (undeclared-elf-prerequisites: no Depends).
set -uo pipefail
output=$(lintian --tag-display-limit 0 "$1" 2>&1)
printf '%s\n' "$output"
! grep -qE '^E:' <<<"$output" && ! grep -q 'undeclared-elf-prerequisites' <<<"$output"
