#!/usr/bin/env bash
# The Windows build, made and tried here: Qt for Windows from Debian's source
# (cached), the calculator and every test cross-built with warnings as
# errors, the suite under Wine, the installed hexcalc.exe started and ended
# through File > Exit under Wine, and the portable zip.
#   scripts/windows-ci.sh [BUILD_DIR]     (default build-windows)
# Needs root only to install the packages.
set -euo pipefail
cd "$(dirname "$0")/.."
project=$(pwd)
build=$(mkdir -p "${1:-build-windows}" && realpath "${1:-build-windows}")
started=$SECONDS
step() { printf '== windows: %s (%d s)\n' "$1" $((SECONDS - started)); }

source scripts/ensure-deps.sh
step "packages"
hexcalc_ensure_packages cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools \
    g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth xdotool xclip python3 unzip

step "Qt for Windows"
qt=$(scripts/build-qt-windows.sh | tail -n 1)

step "cross build"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$project/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$project/cmake/wine-run.sh" \
    -DCMAKE_INSTALL_PREFIX="$build/dist" -DHEXCALC_WERROR=ON >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; exit 1; }
cmake --build "$build"

# A fresh Wine prefix of this run's own; nothing is downloaded for it.
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf --one-file-system "$WINEPREFIX"
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="Z:$qt/bin;Z:$gcc_dir;Z:/usr/x86_64-w64-mingw32/lib"
wine_pids=()
cleanup() {
    wineserver -k 2>/dev/null || true
    for pid in "${wine_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
# The server first, its output away from CTest's pipes, or the run hangs.
# Started anew for each X server: Wine's desktop process stays on the
# display it first met.
start_wineserver() {
    wineserver -k 2>/dev/null || true
    wineserver -p >/dev/null 2>&1 &
    wine_pids+=($!)
}
step "Wine prefix"
start_wineserver
wineboot -i >/dev/null 2>&1

step "the suite under Wine (offscreen)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

step "the GUI tests on the windows platform, in a Wine virtual desktop"
# That mode loses the exit code: each test's own totals must show no failure
# and no skip, and as many passes as on offscreen, so that a crash cannot pass.
# (The heap test reads glibc's allocator and is skipped on Windows.)
source packaging/checks/with-x.sh
start_x
start_wineserver
results=$build/windows-platform
rm -rf --one-file-system "$results"
mkdir -p "$results"
totals() { grep -E '^Totals: ' "$1" 2>/dev/null | tail -n 1; }
for test in test_window_layout test_window_commands test_window_lifetime test_window_random \
    test_accessibility test_message_boxes test_startup; do
    exe=$build/tests/$test.exe
    QT_QPA_PLATFORM=offscreen timeout 120 cmake/wine-run.sh "$exe" \
        -o "Z:$results/$test.offscreen.txt,txt" >/dev/null 2>&1 || true
    timeout 120 env WINEDEBUG=-all wine explorer /desktop=hexcalc,1024x768 "$exe" \
        -o "Z:$results/$test.windows.txt,txt" >/dev/null 2>&1 || true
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
done
stop_x
unset DISPLAY

step "install and portable zip"
rm -rf --one-file-system "$build/dist"
cmake --install "$build" >/dev/null
(cd "$build" && cpack -G ZIP >/dev/null && cpack -G NSIS >/dev/null)
zip=$(ls "$build"/package/hexcalc-*-win64.zip)
listing=$(unzip -l "$zip")
tail -n 1 <<<"$listing"
for needed in bin/hexcalc.exe bin/Qt6Widgets.dll bin/platforms/qwindows.dll \
    bin/styles/qwindowsvistastyle.dll bin/libstdc++-6.dll bin/libwinpthread-1.dll \
    licenses/README.txt; do
    grep -q "/$needed\$" <<<"$listing" || { echo "the zip lacks $needed"; exit 1; }
done
echo "the zip holds the program, Qt, its plugins, the runtime and the licences"

step "the installed hexcalc.exe on the windows platform: F F + 1 =, File > Exit"
# Only the folder itself: no WINEPATH, as on a machine without Qt.
scratch=$(mktemp -d)
unzip -q "$zip" -d "$scratch"
unset WINEPATH
start_wineserver
packaging/checks/with-x.sh packaging/checks/keys-and-exit.sh \
    wine "$(ls -d "$scratch"/hexcalc-*-win64)/bin/hexcalc.exe"
rm -rf --one-file-system "$scratch"

step "the installer under Wine: silent install, start, exit, uninstall"
installer=$(ls "$build"/package/hexcalc-*-win64.exe)
drive_c=$WINEPREFIX/drive_c
target=$drive_c/HexCalculator
uninstall_key='Microsoft\Windows\CurrentVersion\Uninstall\Hex Calculator'
registered() {  # the installer is 32-bit: its key may sit in the 32-bit view
    wine reg query "HKLM\\Software\\$uninstall_key" >/dev/null 2>&1 ||
        wine reg query "HKLM\\Software\\Wow6432Node\\$uninstall_key" >/dev/null 2>&1
}
start_menu_links() { find "$drive_c" -name 'Hex Calculator.lnk' 2>/dev/null; }
start_x
start_wineserver
wine "$installer" /S '/D=C:\HexCalculator'
[ -f "$target/bin/hexcalc.exe" ] || { echo "the installer put no bin\\hexcalc.exe"; exit 1; }
[ -n "$(start_menu_links)" ] || { echo "no Start-menu entry"; exit 1; }
registered || { echo "no Uninstall registry key"; exit 1; }
echo "installed: $(find "$target" -type f | wc -l) files, Start-menu entry, Uninstall key"
packaging/checks/exit-through-menu.sh wine "$target/bin/hexcalc.exe"
# _?= runs the uninstaller in place, so that it can be waited for; it then
# leaves only itself behind.
wine "$target/Uninstall.exe" /S '_?=C:\HexCalculator'
rm -f "$target/Uninstall.exe"
left=$(find "$target" -type f 2>/dev/null)
[ -z "$left" ] || { printf 'left behind:\n%s\n' "$left"; exit 1; }
rm -rf --one-file-system "$target"  # empty folders at most
[ -z "$(start_menu_links)" ] || { echo "the Start-menu entry is still there"; exit 1; }
! registered || { echo "the Uninstall registry key is still there"; exit 1; }
echo "uninstalled: no file, no Start-menu entry, no registry key left"
stop_x
step "done"
