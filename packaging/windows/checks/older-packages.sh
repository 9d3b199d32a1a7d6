#!/usr/bin/env bash
# older-packages.sh BUILD: the setup program and the MSI of this build packed
# as version 0.9.0, with one file more (older-only.txt), into
# BUILD/older-packages, for the upgrade checks.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../../scripts" && pwd)
source "$scripts/lib/cpack.sh"
build=$(cd "${1:?the build folder}" && pwd)
older=$build/older-packages
rm -rf --one-file-system "$older"
mkdir -p "$older"
# With a file of its own, older-only.txt, which an upgrade must take away.
cpack_config_into "$build" "$older" "$older.cmake" "$(printf 'set(CPACK_PACKAGE_VERSION%s "%s")\n' \
    "" 0.9.0 _MAJOR 0 _MINOR 9 _PATCH 0)" \
    "list(PREPEND CPACK_PRE_BUILD_SCRIPTS \"$(cd "$(dirname "$0")" && pwd)/older-only-file.cmake\")"
(cd "$build" && cpack -G "NSIS;External" --config "$older.cmake" >/dev/null)
ls "$older"/hexcalc-*-win64.exe "$older"/hexcalc-*-win64.msi
