#!/usr/bin/env bash
# Inside a clean fresh Debian (run by system.sh, the package and the window
# geometry tool in /in): the .deb built on Debian 12 installs with its
# dependencies from this release's archive, starts, exits with 0 through
# File > Exit, and purges without a trace.
set -euo pipefail
source /src/.ci/fresh/lib.sh
harness_install test
deb=$(ls /in/*.deb)
step "install $(basename "$deb") ($(. /etc/os-release && echo "$PRETTY_NAME"))"
/src/packaging/checks/install-and-run.sh "$deb" /in/window_geometry
