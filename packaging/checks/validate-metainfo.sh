#!/usr/bin/env bash
# AppStream metainfo: valid, and with no warning or error.
set -uo pipefail
output=$(appstreamcli validate --no-net "$1" 2>&1)
status=$?
printf '%s\n' "$output"
[ $status -eq 0 ] && ! grep -qE '^[[:space:]]*[WE]:' <<<"$output"
