#!/usr/bin/env bash
# rebuilds.sh PROJECT BUILD: the zip, the setup program and the MSI of
# BUILD/package built once more from a copy of PROJECT in another folder,
# on another file system where one is at hand, as another builder
# (scripts/lib/rebuild.sh), without the tests: the same bytes. Needs what
# rebuild_prepare installs.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../../scripts" && pwd)
source "$scripts/lib/rebuild.sh"
project=$(cd "${1:?the project}" && pwd) build=$(cd "${2:?the build folder}" && pwd)
rebuild_ready
# shellcheck source=/dev/null  # the build writes it
source "$build/hexcalc-build.sh"
export HEXCALC_QT_WINDOWS=$HEXCALC_BUILD_QT_PREFIX
mapfile -t packages < <(ls "$build"/package/hexcalc-*-win64.{zip,exe,msi} 2>/dev/null)
[ ${#packages[@]} -eq 3 ] || { echo "not a zip, a setup program and an MSI: ${packages[*]}"; exit 1; }

# On another kind of file system than the first build where one is at hand:
# a tmpfs lists a folder in another order than ext4 does, and what follows
# that order shows.
root=/var/tmp/hexcalc-rebuild
if [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] && [ "$(stat -f -c %T "$project")" != tmpfs ]; then
    root=/dev/shm/hexcalc-rebuild
fi
second=$root/the-windows-build-from-another-folder/hexcalc
echo "the second build in $second ($(stat -f -c %T "$root" 2>/dev/null || stat -f -c %T "$(dirname "$root")")), the first in $project ($(stat -f -c %T "$project"))"
trap 'rm -rf --one-file-system "$(dirname "$second")"' EXIT
rebuild_tree "$project" "$second"
build_and_package() {
    mkdir -p build-windows
    cmake --preset windows -DBUILD_TESTING=OFF >build-windows/configure.log 2>&1 ||
        { cat build-windows/configure.log; return 1; }
    cmake --build --preset windows >/dev/null
    cpack --preset windows >/dev/null
}
(cd "$second" && as_second_builder build_and_package)
status=0
for package in "${packages[@]}"; do
    same_bytes "$package" "$second/build-windows/package/$(basename "$package")" || status=1
done
exit $status
