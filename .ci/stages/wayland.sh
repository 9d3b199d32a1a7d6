#!/usr/bin/env bash
# On a clean fresh Debian, handed a .deb in /in: installed as a user
# installs it (with what it recommends), it brings Qt's Wayland platform,
# and the installed program runs as a native Wayland client under weston
# with no X server (scripts/wayland-keys-and-exit.sh); then it is purged.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source scripts/lib/purge.sh
harness_install wayland
deb=$(ls /in/*.deb)
step "install $(basename "$deb"), with what it recommends"
hexcalc_apt -- install -y -q "$deb" >/dev/null
mapfile -t files < <(package_files hexcalc)
dpkg-query -W -f='${Status}\n' qt6-wayland 2>/dev/null | grep -q 'install ok installed' ||
    { echo "installing the package did not bring qt6-wayland"; exit 1; }
echo "qt6-wayland $(dpkg-query -W -f='${Version}' qt6-wayland) came with it"
step "on Wayland: 1 2 + 3 × 2 =, File > Exit"
scripts/wayland-keys-and-exit.sh /usr/bin/hexcalc
hexcalc_apt -- purge -y -q --autoremove hexcalc >/dev/null
nothing_left hexcalc "${files[@]}"
