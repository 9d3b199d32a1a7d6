#!/usr/bin/env bash
# AppStream metainfo: valid, and with no warning or error but one.
# Tolerated, with AppStream 1.0 (Debian 13):
#   W: url-homepage-missing           the project has no public homepage yet
#   I: developer-name-tag-deprecated  AppStream 0.16 (Debian 12) knows no
#   I: developer-info-missing         <developer>, so <developer_name> stays
set -uo pipefail
output=$(appstreamcli validate --no-net "$1" 2>&1)
status=$?
printf '%s\n' "$output"
problems=$(grep -E '^[[:space:]]*[WE]:' <<<"$output" | grep -v 'url-homepage-missing')
[ -z "$problems" ] || { printf 'not tolerated:\n%s\n' "$problems"; exit 1; }
# 1.0 fails the validation for the tolerated warning alone; nothing else may.
[ $status -eq 0 ] || grep -q 'url-homepage-missing' <<<"$output"
