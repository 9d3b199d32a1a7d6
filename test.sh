#!/usr/bin/env bash
# Builds the calculator and runs every test (installs build dependencies first).
#   HEXCALC_SANITIZE=1  AddressSanitizer + UndefinedBehaviorSanitizer build, in build-sanitize/
#   HEXCALC_WERROR=1    compiler warnings are errors
# Further arguments go to ctest, e.g. ./test.sh -R codec
set -euo pipefail
cd "$(dirname "$0")"
source scripts/lib/packages.sh
hexcalc_ensure_packages build test

build_dir=build
options=(-DHEXCALC_WERROR="${HEXCALC_WERROR:-OFF}")
if [ "${HEXCALC_SANITIZE:-0}" = 1 ]; then
    build_dir=build-sanitize
    options+=(-DHEXCALC_SANITIZE=ON)
    export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
fi

cmake -S . -B "$build_dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build_dir"
# The package checks install system-wide; only CI runs them (label package).
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" -LE package "$@"
