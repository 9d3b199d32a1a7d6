#!/usr/bin/env bash
# Builds the calculator and starts it (installs build dependencies first).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-deps.sh
hexcalc_ensure_packages "${HEXCALC_BUILD_PACKAGES[@]}"

cmake -S . -B build -G Ninja >/dev/null
cmake --build build
exec build/app/hexcalc
