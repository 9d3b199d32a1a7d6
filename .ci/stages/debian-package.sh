#!/usr/bin/env bash
# The Debian package built the Debian way, in a copy of the tree: its build
# dependencies from debian/control (apt-get build-dep), dpkg-buildpackage
# with the suite in dh_auto_test; lintian on the .changes (failing on a
# warning; .ci/lintian/RELEASE lists what this release's lintian may say,
# each with why), blhc on the build log (a missing hardening flag), and
# autopkgtest running debian/tests on this system against the package.
# The packages, the -dbgsym one and the .buildinfo go on (the release's,
# from Debian 12), and stay in /var/tmp/hexcalc-debian-package for the
# later stages of this system.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source scripts/lib/rebuild.sh
harness_install debian_package
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
work=$(mktemp -d)
trap 'rm -rf --one-file-system "$work"; stop_x' EXIT
# The tree without the build folders earlier stages left in it.
rebuild_tree "$(ci_tree)" "$work/hexcalc"
cd "$work/hexcalc"

step "apt-get build-dep ./ ($release)"
hexcalc_apt -- build-dep -y -q --no-install-recommends ./ >/dev/null
step "dpkg-buildpackage -us -uc -b"
dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log"; exit 1; }
grep -E '^[0-9]+% tests passed' "$work/build.log"
changes=$(ls "$work"/hexcalc_*.changes)
grep -E '^ [0-9a-f]{40} ' "$changes" | sed 's/^ [0-9a-f]* *[0-9]* /  /' || true

step "lintian"
tolerated=()
[ ! -f "$(ci_tree)/.ci/lintian/$release" ] ||
    tolerated=(--suppress-tags-from-file "$(ci_tree)/.ci/lintian/$release")
lintian --fail-on error,warning --display-info "${tolerated[@]}" "$changes"
echo "lintian: no error or warning"
step "blhc"
blhc --all "$work/build.log"
echo "blhc: every compile and link line has the hardening flags"
step "the hardening blhc cannot see (stack clash, control flow), the program's"
deb=$(ls "$work"/hexcalc_*_"$(dpkg --print-architecture)".deb)
"$(ci_tree)/packaging/checks/hardening.sh" obj-* "$deb"

step "autopkgtest (debian/tests, on this system)"
autopkgtest --output-dir "$work/autopkgtest" "$deb" ./ -- null
# autopkgtest leaves it installed on this system: gone again, so that the
# later stages install it themselves.
hexcalc_apt -- purge -y -q hexcalc >/dev/null

kept=/var/tmp/hexcalc-debian-package
rm -rf --one-file-system "$kept"
mkdir -p "$kept"
cp "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes "$kept/"
cp "$work"/*.deb "$work"/*.buildinfo "$(ci_out_dir)/"
ls "$kept"
