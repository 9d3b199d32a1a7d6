#!/usr/bin/env bash
# The .deb and its checks (CTest label package): lintian, Depends, the
# desktop entry and metainfo, the hardening, the rebuilds, the package
# installed, started and purged. Their rebuilds run in the second builder's
# locale. (The release's .deb is the Debian way's: debian-package.sh.)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
hexcalc_ensure_packages build test ci deb_checks
source scripts/lib/rebuild.sh
rebuild_prepare
export HEXCALC_REBUILD_LANG
cmake -S . -B build -DHEXCALC_PACKAGE_TESTS=ON >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -L package
