#!/usr/bin/env bash
# Builds the calculator and runs every test (installs build dependencies first).
#   HEXCALC_SANITIZE=1  AddressSanitizer + UndefinedBehaviorSanitizer build, in build-sanitize/
#   HEXCALC_WERROR=1    compiler warnings are errors
# Further arguments go to ctest, e.g. ./test.sh -R codec
# The builds are the presets linux and sanitize (CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/lib/packages.sh
hexcalc_ensure_packages --no-install-recommends build test

preset=linux
[ "${HEXCALC_SANITIZE:-0}" != 1 ] || preset=sanitize

cmake --preset "$preset" -DHEXCALC_WERROR="${HEXCALC_WERROR:-OFF}" >/dev/null
cmake --build --preset "$preset"
# The package checks install system-wide; the preset leaves them to CI (label package).
ctest --preset "$preset" -j "$(nproc)" "$@"
