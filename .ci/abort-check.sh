#!/usr/bin/env bash
# An aborted CI run leaves nothing behind: starts .ci/run from a fresh clone
# of HEAD, sends it SIGTERM (as a timeout or a kill would) after SECONDS
# (default 60), and checks that within two minutes no process of the run
# remains, nothing is mounted below a system's folder, and no such folder is
# left. As root, beside nothing else of CI.
#   .ci/abort-check.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
after=${1:-60}
clone=$(mktemp -d /var/tmp/hexcalc-abort-check.XXXXXX)
trap 'rm -rf --one-file-system "$clone"' EXIT
git clone -q . "$clone/src"
systems() { find /var/tmp -maxdepth 1 -name 'hexcalc-*.??????' ! -path "$clone" 2>/dev/null; }
before=$(systems)
(cd "$clone/src" && exec bash .ci/run >"$clone/run.log" 2>&1) &
run=$!
sleep "$after"
echo "systems of the run after $after s:"
comm -13 <(sort <<<"$before") <(systems | sort) | sed 's/^/  /'
kill -TERM "$run"
deadline=$((SECONDS + 120))
while kill -0 "$run" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.5; done
left=0
if kill -0 "$run" 2>/dev/null; then echo ".ci/run still runs 2 minutes after SIGTERM"; left=1; fi
# The run's processes name its clone (its tree, its scripts).
processes=$(pgrep -af "$clone/" | grep -v "^$$ " || true)
[ -z "$processes" ] || { printf 'processes left:\n%s\n' "$processes"; left=1; }
mounts=$(findmnt -rn -o TARGET | grep '^/var/tmp/hexcalc-' || true)
[ -z "$mounts" ] || { printf 'still mounted:\n%s\n' "$mounts"; left=1; }
folders=$(comm -13 <(sort <<<"$before") <(systems | sort))
[ -z "$folders" ] || { printf 'folders left:\n%s\n' "$folders"; left=1; }
tail -n 5 "$clone/run.log"
[ $left -eq 0 ] && echo "aborted after $after s: no process, mount or system folder left"
exit $left
