#!/usr/bin/env bash
# Builds the calculator and starts it (installs build dependencies first).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/lib/packages.sh
hexcalc_ensure_packages --no-install-recommends build

cmake --preset linux >/dev/null
cmake --build --preset linux --target hexcalc
exec build/app/hexcalc
