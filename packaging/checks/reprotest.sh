#!/usr/bin/env bash
# reprotest.sh SOURCE_DIR: Debian's reprotest builds the package twice from
# copies of the tree, the second time with its variations (build path,
# environment, file order (disorderfs, through FUSE), home, kernel, locale,
# number of CPUs, time, time zone, umask, ASLR, exec path), and diffoscope
# compares the two. Left out: other users and host names (the builds run
# inside a bare system). The conditions reprotest does not vary (umask 077,
# tmpfs, a build folder outside the tree) are deb-rebuilds.sh's.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
[ -c /dev/fuse ] ||
    { echo "reprotest.sh: no /dev/fuse, which the file-order variation needs" >&2; exit 1; }
source=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/tree
tree_copy "$source" "$tree"
# The copy has no .git: the commit's time goes with it.
if [ -e "$source/source-date-epoch" ]; then
    cp "$source/source-date-epoch" "$tree/"
else
    git -C "$source" log -1 --format=%ct >"$tree/source-date-epoch"
fi
locale=$(second_locale C.UTF-8)
cd "$tree"
# The first build on half the CPUs, so that the second can use another count.
reprotest --min-cpus="$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))" --vary=-user_group,-domain_host \
    --vary=locales.locale="$locale" \
    'cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF >/dev/null && cmake --build build >/dev/null &&
     cd build && cpack -G DEB >/dev/null' 'build/package/*.deb'
