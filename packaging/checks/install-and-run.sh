#!/usr/bin/env bash
# install-and-run.sh DEB [GEOMETRY_TOOL [RUNNER]]: installs the package,
# starts the installed program under Xvfb (through RUNNER, e.g. an emulator,
# if given), ends it through File > Exit as a user would, then removes the
# package and checks that nothing of it is left.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
source "$scripts/lib/purge.sh"
source "$scripts/lib/packages.sh"
deb=$(realpath "$1")
[ -z "${2:-}" ] || export HEXCALC_GEOMETRY_TOOL=$2
runner=()
if [ -n "${3:-}" ]; then
    runner=("$3")
    # An emulator says how much longer everything takes under it.
    HEXCALC_TIME_SCALE=$("$3" --time-scale 2>/dev/null || echo 1)
    export HEXCALC_TIME_SCALE
fi
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo -n)

hexcalc_apt "${sudo[@]}" -- install -y -q "$deb"
mapfile -t files < <(package_files hexcalc)
echo "installed ${#files[@]} files"

status=0
timeout $((90 * ${HEXCALC_TIME_SCALE:-1})) "$scripts/lib/x.sh" "$scripts/exit-through-menu.sh" "${runner[@]}" /usr/bin/hexcalc || status=$?

hexcalc_apt "${sudo[@]}" -- purge -y -q hexcalc
left=0
nothing_left hexcalc "${files[@]}" || left=1
[ $status -eq 0 ] || { echo "the program did not end with 0 (status $status)"; exit 1; }
[ $left -eq 0 ]
echo "installed, ran, exited 0 through File > Exit, removed without a trace"
