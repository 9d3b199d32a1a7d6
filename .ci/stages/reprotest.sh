#!/usr/bin/env bash
# Debian's reprotest on the Debian package's build, tests included: sbuild's
# packages from the debian-package stage are its control build (a clean
# chroot, the usual conditions), and from a copy of the tree
# dpkg-buildpackage builds them again with reprotest's variations (build
# path, environment, file order (disorderfs, through FUSE), home, kernel,
# locale, number of CPUs (2 up to all of them; sbuild's build had all),
# time, time zone, umask, ASLR, exec path); diffoscope compares the two.
# Left out: other users and host names (the builds run inside a bare
# system). After debian-package, which installed the build dependencies.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
harness_install rebuild debian_package
source scripts/lib/rebuild.sh
rebuild_prepare
[ -c /dev/fuse ] || { echo "no /dev/fuse, which the file-order variation needs"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf --one-file-system "$work"; stop_x' EXIT
# Laid out as reprotest keeps a build of its own: what dpkg-buildpackage
# makes (its ../*.*deb: the package and its -dbgsym package) beside the
# source's folder.
mkdir -p "$work/sbuild/source-root"
cp /var/tmp/hexcalc-debian-package/*_"$(dpkg --print-architecture)".deb "$work/sbuild/"
ls "$work/sbuild"
rebuild_tree "$(ci_tree)" "$work/hexcalc"
cd "$work/hexcalc"
# sbuild ran on every CPU, so the experiment's count comes from 2 and up.
reprotest --control-build="$work/sbuild" --min-cpus=1 --vary=-user_group,-domain_host \
    --vary=locales.locale="$HEXCALC_REBUILD_LANG" . -- null
