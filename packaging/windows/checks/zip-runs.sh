#!/usr/bin/env bash
# zip-runs.sh ZIP: the portable zip unpacked and its hexcalc.exe started on
# the windows platform from that folder alone, as on a machine without Qt:
# F F + 1 =, then File > Exit. Runs in the Windows session (session.sh run).
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../../scripts" && pwd)
zip=${1:?the zip}
scratch=$(mktemp -d)
trap 'rm -rf --one-file-system "$scratch"' EXIT
unzip -q "$zip" -d "$scratch"
unset WINEPATH
"$scripts/keys-and-exit.sh" wine "$(ls -d "$scratch"/hexcalc-*-win64)/hexcalc.exe"
