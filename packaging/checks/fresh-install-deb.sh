#!/usr/bin/env bash
# Inside a clean fresh Debian (run by debian-system.sh, the package in /src):
# the .deb built on the oldest supported release installs with its
# dependencies from this release's archive, starts, exits with 0 through
# File > Exit, and purges without a trace.
set -euo pipefail
source /checks/inside-lib.sh

step "harness: X server and xdotool"
harness_install xvfb xauth xdotool
deb=$(ls /src/*.deb)
step "install $(basename "$deb") ($(. /etc/os-release && echo "$PRETTY_NAME"))"
/checks/install-and-run.sh "$deb"
