#!/usr/bin/env bash
# Debian's reprotest on the Debian package's build, tests included: from
# copies of the tree, dpkg-buildpackage twice, the second time with its
# variations (build path, environment, file order (disorderfs, through
# FUSE), home, kernel, locale, number of CPUs, time, time zone, umask,
# ASLR, exec path), and diffoscope compares the .debs; then the first
# build's .deb must be the same bytes as sbuild's from the debian-package
# stage. Left out: other users and host names (the builds run inside a bare
# system). After debian-package, which installed the build dependencies.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
harness_install rebuild debian_package
source scripts/lib/rebuild.sh
rebuild_prepare
[ -c /dev/fuse ] || { echo "no /dev/fuse, which the file-order variation needs"; exit 1; }
sbuilt=$(ls /var/tmp/hexcalc-debian-package/hexcalc_*_"$(dpkg --print-architecture)".deb)
work=$(mktemp -d)
trap 'rm -rf --one-file-system "$work"; stop_x' EXIT
rebuild_tree "$(ci_tree)" "$work/hexcalc"
cd "$work/hexcalc"
# The first build on half the CPUs, so that the second can use another count.
reprotest --min-cpus="$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))" --vary=-user_group,-domain_host \
    --vary=locales.locale="$HEXCALC_REBUILD_LANG" --store-dir="$work/store" . -- null
step "dpkg-buildpackage's .deb and sbuild's"
same_bytes "$work/store/control/$(basename "$sbuilt")" "$sbuilt"
