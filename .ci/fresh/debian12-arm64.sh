#!/usr/bin/env bash
# Inside a fresh Debian 12 (run by system.sh): the 64-bit ARM build and its
# suite under qemu. Leaves in /out the arm64 .deb, the window geometry tool
# and the build's emulator script (for the clean Debian 13), and the suite's
# CTest summary.
set -euo pipefail
source /src/.ci/fresh/lib.sh
step "the arm64 build, its suite under qemu, its package"
(cd /src && .ci/arm64.sh build-arm64)
sed -n '/tests passed, /,$p' /src/build-arm64/suite.log >/out/ctest-summary.txt
cp /src/build-arm64/package/hexcalc_*_arm64.deb /src/build-arm64/tools/window_geometry \
    /src/build-arm64/emulator /out/
