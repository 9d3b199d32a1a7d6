#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine (CMake's
# CROSSCOMPILING_EMULATOR for the Windows build, so CTest can run the suite).
# Wine hands a Windows process no QT_* variable unless it is given as
# WINEQT_*; Qt Test without a console writes to OutputDebugString unless it
# is told to log to stderr. The prefix and its wineserver are the caller's
# (scripts/lib/wine.sh).
set -euo pipefail
source "$(dirname "$0")/lib/wine.sh"
wine_defaults
export QT_FORCE_STDERR_LOGGING=1
while IFS='=' read -r name value; do
    export "WINE$name=$value"
done < <(env | grep -E '^QT_[A-Za-z0-9_]*=')
exec wine "$@"
