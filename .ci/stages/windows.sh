#!/usr/bin/env bash
# The Windows build, made and tried here: Qt for Windows from Debian's source
# (cached), the calculator and every test cross-built with warnings as
# errors, the suite under Wine, then the packages' checks
# (packaging/windows/checks/tests.cmake: the GUI tests on the windows
# platform, the zip, the setup program and the MSI installed, started and
# removed, all three rebuilt from another folder and compared). Hands on
# the zip, the setup program, the MSI and the Qt source.
#   .ci/stages/windows.sh   (the windows-package preset, in build-windows)
# Needs root: it installs its packages and keeps Qt in the cache
# (scripts/lib/cache.sh).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source scripts/lib/cache.sh
source scripts/lib/rebuild.sh
build="build-windows"

step "packages"
hexcalc_ensure_packages windows
rebuild_prepare

step "Qt for Windows"
HEXCALC_QT_WINDOWS=$(packaging/windows/build-qt-windows.sh "$(hexcalc_cache_dir)" | tail -n 1)
export HEXCALC_QT_WINDOWS

step "cross build"
mkdir -p "$build"
cmake --preset windows-package >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build --preset windows-package

step "the suite under Wine (offscreen)"
if ! ctest --preset windows -j "$(nproc)"; then
    # Once more, one at a time, so that the failures' own output closes the
    # log and shows whether Wine or the test failed. The stage fails anyway.
    ctest --test-dir "$build" --rerun-failed --output-on-failure || true
    exit 1
fi

step "the packages' checks (ctest --preset windows-package)"
ctest --preset windows-package
cat "$build/package/SHA256SUMS"
cp "$build"/package/hexcalc-*-win64.{zip,exe,msi} "$(ci_out_dir)/"
# The exact source of the Qt linked in, for a user to relink (the licences).
cp "$HEXCALC_QT_WINDOWS"/source/* "$(ci_out_dir)/"
