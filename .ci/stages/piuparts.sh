#!/usr/bin/env bash
# Debian's own tester of a package's life, piuparts, on the package the
# debian-package stage built, from the base tarball CI bootstrapped for this
# release (handed in from the host's cache): installed and purged; and
# upgraded from an older version of it (the same package relabelled 0.9.0,
# served from a local repository: what the upgrade exercises is dpkg's and
# the maintainer scripts' part, which a rebuild of the same source would
# not change). Then once on a package that leaves a file behind after its
# purge, which it must refuse.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
harness_install piuparts
deb=$(ls /var/tmp/hexcalc-debian-package/hexcalc_*_"$(dpkg --print-architecture)".deb)
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
arch=$(dpkg --print-architecture)
base=$(base_tarball "$release" "$arch")
mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources | head -n 1)
[ -n "$mirror" ] || { echo "no archive in /etc/apt/sources.list.d"; exit 1; }
work=/var/tmp/hexcalc-piuparts
rm -rf --one-file-system "$work"
mkdir -p "$work/repository"
trap 'rm -rf --one-file-system "$work"' EXIT

step "the base ($(basename "$base")), and the older version in a repository of its own"
gzip -1 -c "$base" >"$work/base.tgz"
# The version's upstream part made 0.9.0; its +debN suffix stays.
dpkg-deb -R "$deb" "$work/older"
sed -i 's/^\(Version: \)[^+]*/\10.9.0/' "$work/older/DEBIAN/control"
older=$(sed -n 's/^Version: //p' "$work/older/DEBIAN/control")
dpkg --compare-versions "$older" lt "$(dpkg-deb -f "$deb" Version)" ||
    { echo "the older version $older is not older"; exit 1; }
dpkg-deb -b --root-owner-group "$work/older" "$work/repository/hexcalc_${older}_$arch.deb" >/dev/null
(cd "$work/repository" && dpkg-scanpackages . >Packages 2>/dev/null)
grep '^Version:' "$work/repository/Packages"

# run_piuparts LOG DEB [OPTION...]
run_piuparts() {
    local log=$1 package=$2
    shift 2
    piuparts -b "$work/base.tgz" -d "$release" -m "$mirror" -l "$log" "$@" "$package" >/dev/null 2>&1
}
step "piuparts: install, purge, and the upgrade from $older"
if run_piuparts "$work/piuparts.log" "$deb" --bindmount "$work/repository" \
    --extra-repo "deb [trusted=yes] file://$work/repository ./"; then
    grep -E 'INFO: (PASS|apt-cache knows)' "$work/piuparts.log"
    grep -q 'PASS: Installation, upgrade and purging tests' "$work/piuparts.log" ||
        { echo "piuparts tried no upgrade"; exit 1; }
else
    tail -n 40 "$work/piuparts.log"
    exit 1
fi

step "piuparts on a package that leaves a file behind: refused"
dpkg-deb -R "$deb" "$work/leaves"
printf '#!/bin/sh\nset -e\ntouch /etc/hexcalc-left-behind\n' >"$work/leaves/DEBIAN/postinst"
chmod 755 "$work/leaves/DEBIAN/postinst"
dpkg-deb -b --root-owner-group "$work/leaves" "$work/leaves.deb" >/dev/null
if run_piuparts "$work/leaves.log" "$work/leaves.deb" --no-upgrade-test; then
    echo "piuparts passed a package that leaves /etc/hexcalc-left-behind"
    exit 1
fi
grep -m 1 'hexcalc-left-behind' "$work/leaves.log"
step "piuparts passed the package and refused the faulty one"
