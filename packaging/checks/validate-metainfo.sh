#!/usr/bin/env bash
# AppStream metainfo: valid, and with no warning or error but one.
#   validate-metainfo.sh METAINFO   the file on its own
#   validate-metainfo.sh --tree DEB the package's installed tree as a whole:
#                                   the file in its place, its launchable
#                                   a desktop file the package installs
# Tolerated, with AppStream 1.0 (Debian 13):
#   W: url-homepage-missing           the project has no public homepage yet
#   I: developer-name-tag-deprecated  AppStream 0.16 (Debian 12) knows no
#   I: developer-info-missing         <developer>, so <developer_name> stays
set -uo pipefail
if [ "$1" = --tree ]; then
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    dpkg-deb -x "$2" "$tree" || exit 1
    output=$(appstreamcli validate-tree --no-net "$tree" 2>&1)
else
    output=$(appstreamcli validate --no-net "$1" 2>&1)
fi
status=$?
printf '%s\n' "$output"
problems=$(grep -E '^[[:space:]]*[WE]:' <<<"$output" | grep -v 'url-homepage-missing')
[ -z "$problems" ] || { printf 'not tolerated:\n%s\n' "$problems"; exit 1; }
# 1.0 fails the validation for the tolerated warning alone; nothing else may.
[ $status -eq 0 ] || grep -q 'url-homepage-missing' <<<"$output"
