#!/usr/bin/env bash
# The README's commands on freshly bootstrapped minimal Debian systems, the
# working tree as CI would see it committed (its git ls-files):
#   Debian 12  quick start as a user without sudo, as root, as that user
#              again; the Install steps as that user with sudo
#   Debian 13  quick start as root, then CI's own checks
#              (without the fresh-system and Windows stages)
#   Debian 13, clean: the package built on Debian 12 installs, runs, purges
# Debian 12 and 13 run side by side; each line of theirs is prefixed.
#   fresh-systems.sh OUT_DIR
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
checks=$project/packaging/checks
out=$(mkdir -p "$1" && realpath "$1")
export HEXCALC_FRESH_OUT=$out
started=$SECONDS
step() { printf '== fresh systems: %s (%d s)\n' "$1" $((SECONDS - started)); }

tree=$out/tree.tar
(cd "$project" && git ls-files -z | xargs -0 -I{} sh -c '[ -e "$1" ] && printf "%s\0" "$1"' _ {} |
    tar --null -T - -cf "$tree")
step "tree of $(tar -tf "$tree" | wc -l) files"

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait; }
trap cleanup EXIT

"$checks/debian-system.sh" bookworm debian12 "$tree" fresh-quick-start.sh full &
d12=$!
"$checks/debian-system.sh" trixie debian13 "$tree" fresh-debian13.sh &
d13=$!
pids=("$d12" "$d13")

failed=()
if wait "$d12"; then
    step "Debian 12 passed"
    tar -C "$out/debian12" -cf "$out/deb.tar" "$(cd "$out/debian12" && ls hexcalc_*.deb)"
    "$checks/debian-system.sh" trixie debian13-clean "$out/deb.tar" fresh-install-deb.sh ||
        failed+=("Debian 13 (clean, the Debian 12 package)")
else
    failed+=("Debian 12")
fi
wait "$d13" || failed+=("Debian 13")
pids=()
if [ ${#failed[@]} -gt 0 ]; then
    step "FAILED: ${failed[*]}"
    exit 1
fi
step "all passed"
