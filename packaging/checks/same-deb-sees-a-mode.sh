#!/usr/bin/env bash
# same-deb-sees-a-mode.sh DEB: the comparison of the rebuild check fails on
# a copy of DEB that differs in the program's mode alone, and names it.
set -euo pipefail
checks=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 "$checks/deb-with-mode.py" "$1" "$scratch/copy.deb" ./usr/bin/hexcalc 0700
if "$checks/same-deb.sh" "$1" "$scratch/copy.deb" >"$scratch/said" 2>&1; then
    cat "$scratch/said"
    echo "same-deb.sh took a package with another mode for the same"
    exit 1
fi
cat "$scratch/said"
grep -q -- '-rwx------ .* \./usr/bin/hexcalc$' "$scratch/said" ||
    { echo "same-deb.sh did not name the entry whose mode differs"; exit 1; }
