#!/usr/bin/env bash
# The Windows build, made and tried here: Qt for Windows from Debian's source
# (cached), the calculator and every test cross-built with warnings as
# errors, the suite under Wine, the GUI tests again on the windows platform,
# the portable zip and the installer, each started, clicked and ended, then
# both built once more from another folder and compared byte for byte.
# Hands on the zip and the installer as checked. Builds with the windows
# preset (CMakePresets.json), in build-windows.
#   .ci/stages/windows.sh
# Needs root: it installs its packages and keeps Qt in the cache
# (scripts/lib/cache.sh).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source scripts/lib/cache.sh
project=$(ci_tree)
build=$project/build-windows
source scripts/lib/wine.sh

step "packages"
hexcalc_ensure_packages windows

step "Qt for Windows"
qt=$(packaging/windows/build-qt-windows.sh "$(hexcalc_cache_dir)" | tail -n 1)
export HEXCALC_QT_WINDOWS=$qt

# cross_build SOURCE [CMAKE_OPTION...]: the windows preset, in SOURCE/build-windows.
cross_build() {
    local source=$1
    shift
    mkdir -p "$source/build-windows"
    (cd "$source" && cmake --preset windows "$@" >build-windows/configure.log 2>&1) ||
        { cat "$source/build-windows/configure.log"; exit 1; }
    (cd "$source" && cmake --build --preset windows)
}
# package SOURCE: the zip and the installer, in SOURCE/build-windows/package.
package() {
    (cd "$1" && cpack --preset windows >/dev/null)
}

step "cross build"
cross_build "$project"

wine_environment "$build" "$qt"
cleanup() { stop_wineserver; stop_x; }
trap cleanup EXIT
step "Wine prefix"
wine_new_prefix

step "the suite under Wine (offscreen)"
if ! ctest --preset windows -j "$(nproc)"; then
    # Once more, one at a time, so that the failures' own output closes the
    # log and shows whether Wine or the test failed. The stage fails anyway.
    ctest --test-dir "$build" --rerun-failed --output-on-failure || true
    exit 1
fi

step "the GUI tests on the windows platform, in a Wine virtual desktop"
# Those labelled gui, less the glibc-only one. That mode loses the exit code:
# each test's own totals must show no failure and no skip, and as many passes
# as on offscreen, so that a crash cannot pass.
start_x
start_wineserver
results=$build/windows-platform
rm -rf --one-file-system "$results"
mkdir -p "$results"
totals() { grep -E '^Totals: ' "$1" 2>/dev/null | tail -n 1; }
mapfile -t gui_tests < <(ctest --test-dir "$build" -L gui -LE glibc --show-only=json-v1 |
    python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    env = [p["value"] for p in test.get("properties", []) if p["name"] == "ENVIRONMENT"]
    env = [e for e in (env[0] if env else []) if not e.startswith("QT_QPA_PLATFORM=")]
    print("\t".join([test["name"], test["command"][1], " ".join(env)]))')
[ ${#gui_tests[@]} -gt 0 ] || { echo "no test is labelled gui"; exit 1; }
# on_windows_platform NAME EXE [VAR=VALUE...]: the test on offscreen and then
# on the windows platform (with windows_env too); the second must pass as
# many functions, none failed or skipped.
windows_env=()
read -r x_width x_height < <(x_screen_size)
# Each test's limit: 12 s natively, grown by Wine's time scale (the build's).
# shellcheck source=/dev/null  # the build writes it
source "$build/hexcalc-build.sh"
test_limit=$((12 * HEXCALC_BUILD_TIME_SCALE))
on_windows_platform() {
    local test=$1 exe=$2 offscreen windows passed
    shift 2
    env "$@" QT_QPA_PLATFORM=offscreen timeout "$test_limit" scripts/wine-run.sh "$exe" \
        -o "Z:$results/$test.offscreen.txt,txt" >/dev/null 2>&1 || true
    env "$@" "${windows_env[@]}" timeout "$test_limit" scripts/wine-run.sh \
        explorer "/desktop=hexcalc,${x_width}x$x_height" "$exe" -o "Z:$results/$test.windows.txt,txt" >/dev/null 2>&1 || true
    offscreen=$(totals "$results/$test.offscreen.txt")
    windows=$(totals "$results/$test.windows.txt")
    printf '%-24s offscreen: %s\n%-24s windows:   %s\n' "$test" "${offscreen:-no totals}" "" \
        "${windows:-no totals}"
    passed=$(sed -E 's/^Totals: ([0-9]+) passed.*/\1/' <<<"$offscreen")
    if ! grep -qE "^Totals: $passed passed, 0 failed, 0 skipped" <<<"$windows" || [ -z "$passed" ]; then
        grep -E '^(FAIL|QFATAL)' -A3 "$results/$test.windows.txt" 2>/dev/null || true
        echo "$test does not pass on the windows platform as on offscreen"
        exit 1
    fi
}
layout_exe=
for entry in "${gui_tests[@]}"; do
    IFS=$'\t' read -r test exe test_env <<<"$entry"
    read -ra test_env <<<"$test_env"
    on_windows_platform "$test" "$exe" "${test_env[@]}"
    [ "$test" != test_window_layout ] || layout_exe=$exe
done

step "the layout on the windows platform at 144 dpi: a scale of 1.5"
[ -n "$layout_exe" ] || { echo "no test_window_layout among the gui tests"; exit 1; }
wine_set_dpi 144
windows_env=(HEXCALC_EXPECTED_SCALE=1.5)  # offscreen keeps its own 96 dpi
on_windows_platform test_window_layout_144dpi "$layout_exe"
windows_env=()
wine_set_dpi 96

step "where the window's controls are, on the windows platform"
export HEXCALC_PLACES_FILE=$build/places-windows.txt
start_wineserver
QT_QPA_PLATFORM=windows scripts/wine-run.sh "$build/bin/window_geometry.exe" \
    >"$HEXCALC_PLACES_FILE" 2>/dev/null
grep -q '^mFileExit ' "$HEXCALC_PLACES_FILE" ||
    { echo "window_geometry.exe gave no places"; exit 1; }
stop_x

step "install and portable zip"
rm -rf --one-file-system "$build/dist"
cmake --install "$build" >/dev/null
packaging/windows/checks/windres.sh "$build/windows/hexcalc.rc"
packaging/windows/checks/windows-gui.sh "$build/dist/hexcalc.exe"
# No path of this tree, of the build or of the folder Qt was built in.
packaging/windows/checks/windows-pe.sh "$build/dist" "$project" "$build" \
    "$(packaging/windows/build-qt-windows.sh --work-folder)"
package "$project"
zip=$(ls "$build"/package/hexcalc-*-win64.zip)
listing=$(unzip -l "$zip")
tail -n 1 <<<"$listing"
for needed in hexcalc.exe README.txt licenses/README.txt licenses/hexcalc.txt \
    licenses/gcc-runtime.txt licenses/winpthread.txt licenses/qt/LICENSES/LGPL-3.0-only.txt; do
    grep -q " hexcalc-[^/]*-win64/$needed\$" <<<"$listing" || { echo "the zip lacks $needed"; exit 1; }
done
! grep -qiE '\.dll$' <<<"$listing" || { echo "the zip holds a DLL:"; grep -iE '\.dll$' <<<"$listing"; exit 1; }
echo "the zip holds hexcalc.exe at its top, its README.txt and the licences, and no DLL"
python3 packaging/windows/checks/zip-deflated.py "$zip"

step "the installed hexcalc.exe on the windows platform: F F + 1 =, File > Exit"
# Only the folder itself: no WINEPATH, as on a machine without Qt.
scratch=$(mktemp -d)
unzip -q "$zip" -d "$scratch"
unset WINEPATH
start_x
start_wineserver
scripts/keys-and-exit.sh wine "$(ls -d "$scratch"/hexcalc-*-win64)/hexcalc.exe"
rm -rf --one-file-system "$scratch"

step "the installer under Wine: per user and for all users, upgrades, a running copy"
installer=$(ls "$build"/package/hexcalc-*-win64.exe)
# An older version to upgrade from: the same build packed as 0.9.0.
older=$build/older-installer
mkdir -p "$older"
source scripts/lib/cpack.sh
cpack_config_into "$build" "$older" "$older.cmake" "$(printf 'set(CPACK_PACKAGE_VERSION%s "%s")\n' \
    "" 0.9.0 _MAJOR 0 _MINOR 9 _PATCH 0)"
(cd "$build" && cpack -G NSIS --config "$older.cmake" >/dev/null)
packaging/windows/checks/windows-installer.sh "$build" "$(ls "$older"/hexcalc-*-win64.exe)"

step "the zip and the installer once more, from another folder: the same bytes"
# The second build needs no tests: it is only compared.
source scripts/lib/rebuild.sh
rebuild_prepare
second=/var/tmp/hexcalc-rebuild/the-windows-build-from-another-folder/hexcalc
rebuild_tree "$project" "$second"
as_second_builder cross_build "$second" -DBUILD_TESTING=OFF >/dev/null
as_second_builder package "$second"
same_bytes "$zip" "$second/build-windows/package/$(basename "$zip")"
same_bytes "$installer" "$second/build-windows/package/$(basename "$installer")"
rm -rf --one-file-system "$(dirname "$second")"
echo "$build/package/SHA256SUMS:"
cat "$build/package/SHA256SUMS"
cp "$zip" "$installer" "$(ci_out_dir)/"
# The exact source of the Qt linked in, for a user to relink (the licences).
cp "$qt"/source/* "$(ci_out_dir)/"
