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
    g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth xdotool unzip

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
step "Wine prefix"
# The server first, its output away from CTest's pipes, or the run hangs.
wineserver -p >/dev/null 2>&1 &
wine_pids+=($!)
wineboot -i >/dev/null 2>&1

step "the suite under Wine (offscreen)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

step "install and portable zip"
rm -rf --one-file-system "$build/dist"
cmake --install "$build" >/dev/null
(cd "$build" && cpack -G ZIP >/dev/null)
zip=$(ls "$build"/package/hexcalc-*-win64.zip)
listing=$(unzip -l "$zip")
tail -n 1 <<<"$listing"
for needed in bin/hexcalc.exe bin/Qt6Widgets.dll bin/platforms/qwindows.dll \
    bin/styles/qwindowsvistastyle.dll bin/libstdc++-6.dll bin/libwinpthread-1.dll \
    licenses/README.txt; do
    grep -q "/$needed\$" <<<"$listing" || { echo "the zip lacks $needed"; exit 1; }
done
echo "the zip holds the program, Qt, its plugins, the runtime and the licences"

step "the installed hexcalc.exe on the windows platform"
# Only the folder itself: no WINEPATH, as on a machine without Qt.
scratch=$(mktemp -d)
unzip -q "$zip" -d "$scratch"
unset WINEPATH
packaging/checks/with-x.sh packaging/checks/exit-through-menu.sh \
    wine "$(ls -d "$scratch"/hexcalc-*-win64)/bin/hexcalc.exe"
rm -rf --one-file-system "$scratch"
step "done"
