#!/usr/bin/env bash
# Builds the calculator and starts it (installs build dependencies first).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/lib/packages.sh
hexcalc_ensure_packages build

cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target hexcalc
exec build/app/hexcalc
