#!/usr/bin/env bash
# The 64-bit ARM Linux build, made and tried here: cross-built with
# warnings as errors against Debian's arm64 Qt (multiarch), the whole suite
# run under user-mode qemu, and the arm64 .deb built and checked (its
# architecture and Depends, lintian, the hardening). Hands on the .deb, the
# window geometry tool and the build's emulator script, for a clean system
# to install and start it.
#   .ci/stages/arm64.sh     (the arm64 preset, in build-arm64)
# Needs root: it adds the arm64 architecture to dpkg and installs packages.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build="build-arm64"

step "packages (arm64 from multiarch)"
dpkg --print-foreign-architectures | grep -qx arm64 || dpkg --add-architecture arm64
hexcalc_ensure_packages build test deb_checks
hexcalc_ensure_packages --no-install-recommends arm64 qemu

step "cross build"
mkdir -p "$build"
cmake --preset arm64 -DHEXCALC_PACKAGE_TESTS=ON >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; exit 1; }
grep -E 'Debian architecture|Hardening|left out|not checked' "$build/configure.log" || true
cmake --build --preset arm64

step "the suite under qemu"
ctest --preset arm64 -j "$(nproc)" 2>&1 | tee "$build/suite.log"
suite_summary "$build/suite.log" "the arm64 suite with warnings as errors, under qemu"

step "the arm64 package"
# Its own checks; starting it is for a system of its architecture.
ctest --test-dir "$build" --output-on-failure -R '^package_(deb|lintian|depends|hardening|rebuilds)$'
deb=$(ls "$build"/package/hexcalc_*_arm64.deb)
dpkg-deb -f "$deb" Package Version Architecture Depends
cat "$build/package/SHA256SUMS"
cp "$deb" "$build/tools/window_geometry" "$build/emulator" "$(ci_out_dir)/"
