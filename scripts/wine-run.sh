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
if [ -z "${WINEPREFIX:-}" ]; then
    # Run by CTest alone (cmake --workflow --preset windows): the program's
    # build folder (its bin folder's parent) gives the prefix and the Qt;
    # the first of the suite's programs makes the prefix, the others wait.
    build=
    for argument in "$@"; do
        case $argument in *.exe) build=$(cd "$(dirname "$argument")/.." && pwd); break ;; esac
    done
    if [ -n "$build" ] && [ -f "$build/hexcalc-build.sh" ]; then
        # shellcheck source=/dev/null  # the build writes it
        source "$build/hexcalc-build.sh"
        wine_environment "$build" "$HEXCALC_BUILD_QT_PREFIX"
        (
            flock 9
            # wineboot returns while the prefix is still being filled: the
            # others wait until its server has nothing more to do.
            [ -f "$WINEPREFIX/system.reg" ] ||
                { mkdir -p "$WINEPREFIX" && wine_boot && wineserver -w; }
        ) 9>"$build/wineprefix.lock"
    fi
fi
export QT_FORCE_STDERR_LOGGING=1
while IFS='=' read -r name value; do
    export "WINE$name=$value"
done < <(env | grep -E '^QT_[A-Za-z0-9_]*=')
exec wine "$@"
