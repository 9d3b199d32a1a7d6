#!/usr/bin/env bash
# Installs the package, starts the installed program under Xvfb, ends it
# through File > Exit as a user would, then removes the package and checks
# that nothing of it is left.
set -euo pipefail
deb=$(realpath "$1")
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo -n)

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -q "$deb"
mapfile -t files < <(dpkg-query -L hexcalc | while read -r f; do [ -f "$f" ] && echo "$f"; done)
echo "installed ${#files[@]} files"

status=0
timeout 90 "$(dirname "$0")/with-x.sh" "$(dirname "$0")/exit-through-menu.sh" /usr/bin/hexcalc || status=$?

"${sudo[@]}" apt-get purge -y -q hexcalc
left=0
for f in "${files[@]}"; do
    if [ -e "$f" ]; then
        echo "left behind: $f"
        left=1
    fi
done
if dpkg-query -W -f='${Status}' hexcalc 2>/dev/null | grep -q installed; then
    echo "hexcalc is still installed"
    left=1
fi
[ $status -eq 0 ] || { echo "the program did not end with 0 (status $status)"; exit 1; }
[ $left -eq 0 ]
echo "installed, ran, exited 0 through File > Exit, removed without a trace"
