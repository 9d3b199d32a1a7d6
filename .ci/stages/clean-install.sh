#!/usr/bin/env bash
# On a clean fresh Debian, handed a .deb and the window geometry tool of the
# build that made it in /in: the package installs with its dependencies
# from this release's archive, starts, exits with 0 through
# File > Exit, and purges without a trace. A package of another
# architecture (arm64) comes with the build's emulator script: its
# architecture is added to dpkg, apt brings its libraries, and the program
# and the tool run under qemu.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
harness_install test
deb=$(ls /in/*.deb)
arch=$(dpkg-deb -f "$deb" Architecture)
tool=/in/window_geometry runner=()
if [ "$arch" != "$(dpkg --print-architecture)" ]; then
    step "the $arch architecture, and qemu"
    dpkg --add-architecture "$arch"
    harness_install qemu
    runner=(/in/emulator)
    tool=/in/window_geometry-under-emulator
    printf '#!/bin/sh\nexec /in/emulator /in/window_geometry "$@"\n' >"$tool"
    chmod 755 "$tool"
fi
step "install $(basename "$deb") ($(. /etc/os-release && echo "$PRETTY_NAME"))"
packaging/checks/install-and-run.sh "$deb" "$tool" "${runner[@]}"
