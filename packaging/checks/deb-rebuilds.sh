#!/usr/bin/env bash
# deb-rebuilds.sh SOURCE_DIR BUILD_DIR DEB: the package DEB comes out the same
# whoever packs and builds it, wherever and whenever:
#   1. packed again from the same build, seconds later, with umask 002 and
#      into another folder: the same bytes;
#   2. packed again with a time given to cpack alone: every date in the
#      package is that time;
#   3. built again from a second copy of the tree at a path of another
#      length, without .git and with a wrong time in source-date-epoch (the
#      environment's SOURCE_DATE_EPOCH must win), from a build folder outside
#      that tree on tmpfs, with umask 077 and another locale: the same bytes.
# On a difference same-deb.sh says which member and entry differ.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../../scripts/lib/cpack.sh"
checks=$(cd "$(dirname "$0")" && pwd)
source=$(realpath "$1")
build=$(realpath "$2")
deb=$(realpath "$3")
name=$(basename "$deb")
scratch=$(mktemp -d)
second_build=''
trap 'rm -rf "$scratch" ${second_build:+"$second_build"}' EXIT

# The package's own time: the ar header's date field of its first member.
epoch=$(dd if="$deb" bs=1 skip=24 count=12 status=none | tr -d ' ')
[[ $epoch =~ ^[0-9]+$ ]] || { echo "no time in the ar header of $deb"; exit 1; }
echo "the package's time: $epoch ($(date -u -d "@$epoch" '+%F %T') UTC)"

# pack_again OUT: cpack -G DEB from the first build into OUT.
pack_again() {
    local out=$1
    mkdir -p "$out"
    cpack_config_into "$build" "$out" "$out.config.cmake"
    (cd "$out" && cpack -G DEB --config "$out.config.cmake" >"$out.log" 2>&1) ||
        { cat "$out.log"; exit 1; }
}

echo "== 1. packed again, seconds later, with umask 002"
sleep 1  # a later second than the first package's
(umask 002 && pack_again "$scratch/again")
"$checks/same-deb.sh" "$deb" "$scratch/again/$name"
grep -qF "  $name" "$scratch/again/SHA256SUMS" ||
    { echo "SHA256SUMS does not list $name"; exit 1; }
(cd "$scratch/again" && sha256sum -c SHA256SUMS)

echo "== 2. packed again with SOURCE_DATE_EPOCH given to cpack alone"
later=$((epoch + 86400))
(export SOURCE_DATE_EPOCH=$later && pack_again "$scratch/later")
later_deb=$scratch/later/$name
stamp=$(date -u -d "@$later" '+%F %T')
ar_time=$(dd if="$later_deb" bs=1 skip=24 count=12 status=none | tr -d ' ')
[ "$ar_time" = "$later" ] || { echo "the ar header says $ar_time, not $later"; exit 1; }
other_dates=$(dpkg-deb --fsys-tarfile "$later_deb" | TZ=UTC tar -tv --full-time |
    awk -v stamp="$stamp" '$4 " " $5 != stamp')
[ -z "$other_dates" ] || { printf 'entries not dated %s:\n%s\n' "$stamp" "$other_dates"; exit 1; }
echo "every date is $stamp"

echo "== 3. built again elsewhere: another tree, a build folder on tmpfs, umask 077"
# A tmpfs folder: the temporary folder where it is one (Debian 13's /tmp),
# else /dev/shm, which is tmpfs on every Linux system.
tmpfs=''
for candidate in "${TMPDIR:-/tmp}" /dev/shm; do
    if [ -w "$candidate" ] && [ "$(stat -f -c %T "$candidate")" = tmpfs ]; then
        tmpfs=$candidate
        break
    fi
done
[ -n "$tmpfs" ] || { echo "no tmpfs folder to build in (tried ${TMPDIR:-/tmp}, /dev/shm)"; exit 1; }
second_build=$(mktemp -d "$tmpfs/hexcalc-second-build.XXXXXX")
second_tree=$scratch/a/second/copy/of/the/tree
tree_copy "$source" "$second_tree"
# Wrong on purpose: the environment's time must win over the tree's.
echo 1 >"$second_tree/source-date-epoch"
locale=$(second_locale C)

# The first build's choices that shape the package, the toolchain file
# taken from the second tree.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
options=(-DBUILD_TESTING=OFF)
for variable in CMAKE_BUILD_TYPE HEXCALC_VENDOR HEXCALC_CONTACT HEXCALC_HARDEN; do
    options+=("-D$variable=$(cached "$variable")")
done
toolchain=$(cached CMAKE_TOOLCHAIN_FILE)
[ -z "$toolchain" ] || options+=("-DCMAKE_TOOLCHAIN_FILE=${toolchain/#"$source"/"$second_tree"}")

echo "tree $second_tree, build folder $second_build ($(stat -f -c %T \
    "$second_build")), umask 077, LANG=$locale, SOURCE_DATE_EPOCH=$epoch"
(
    umask 077
    export LANG=$locale LC_ALL=$locale
    # The time for the configure step alone: the build's commands and cpack
    # must take it from there.
    SOURCE_DATE_EPOCH=$epoch \
        cmake -S "$second_tree" -B "$second_build" -G Ninja "${options[@]}" >"$scratch/second.log" 2>&1 &&
        cmake --build "$second_build" >>"$scratch/second.log" 2>&1 &&
        cd "$second_build" && cpack -G DEB >>"$scratch/second.log" 2>&1
) || { cat "$scratch/second.log"; exit 1; }
# The conditions held: the build's own files got umask 077's modes, and the
# environment's time, not the tree's.
[ "$(stat -c %a "$second_build/build.ninja")" = 600 ] ||
    { echo "the second build did not run with umask 077"; exit 1; }
grep -q "SOURCE_DATE_EPOCH: $epoch (from the environment)" "$scratch/second.log" ||
    { echo "the second build did not take the environment's time:"; grep SOURCE_DATE "$scratch/second.log"; exit 1; }
"$checks/same-deb.sh" "$deb" "$second_build/package/$name"
echo "packed again and built again elsewhere: the same bytes"
