#!/usr/bin/env bash
# The Debian package built the Debian way, in copies of the tree:
#   - dpkg-buildpackage -us -uc -b, its build dependencies from
#     debian/control (apt-get build-dep), the suite in dh_auto_test;
#   - the source package (.dsc and tarball), once, and, given the argument
#     sbuild, sbuild on it in a clean chroot of this release (unshare mode,
#     from the base tarball CI bootstrapped, handed in from the host's
#     cache): the same .deb bytes. (Under bwrap, whose /proc is partly
#     masked, the chroot cannot mount its own: "Mount too revealing".)
#   - lintian on the .changes and the .dsc (failing on a warning;
#     .ci/lintian/RELEASE lists what this release's lintian may say, each
#     with why), blhc on the build log (a missing hardening flag), the
#     hardening blhc cannot see, and autopkgtest running debian/tests on
#     this system against the package.
# The source package, the packages (the -dbgsym one too; sbuild's where it
# ran) and the .buildinfo go on (the release's, from Debian 12); the
# packages stay in /var/tmp/hexcalc-debian-package for the later stages of
# this system.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source scripts/lib/cache.sh
source scripts/lib/rebuild.sh
harness_install debian_package
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
arch=$(dpkg --print-architecture)
work=$(mktemp -d)
trap 'rm -rf --one-file-system "$work"; stop_x' EXIT
# The tree without the build folders earlier stages left in it.
rebuild_tree "$(ci_tree)" "$work/hexcalc"
cd "$work/hexcalc"

# sbuild_source: sbuild on the source package, its .deb the same bytes as
# dpkg-buildpackage's.
sbuild_source() {
    step "sbuild on it ($release, unshare)"
    base=$(ls "$(hexcalc_default_cache_dir)"/debian-"$release"-"$arch"-minbase-*.tar 2>/dev/null | tail -n 1)
    [ -n "$base" ] || { echo "no base tarball of $release in the cache: .ci/systems hands it in"; exit 1; }
    # sbuild's unshare mode maps root to a range of subordinate ids: given
    # here, in CI's own system, never on a machine of anybody's.
    for ids in /etc/subuid /etc/subgid; do
        if ! grep -q '^root:' "$ids" 2>/dev/null; then
            [ "${HEXCALC_CI_OUT:-}" = /out ] ||
                { echo "no root line in $ids: sbuild's unshare mode needs one"; exit 1; }
            echo 'root:100000:65536' >>"$ids"
        fi
    done
    mkdir "$work/sbuild"
    (cd "$work/sbuild" && sbuild --chroot-mode=unshare --chroot="$base" -d "$release" --nolog \
        --no-run-lintian --no-run-piuparts --no-run-autopkgtest "$dsc" >"$work/sbuild.log" 2>&1) ||
        { tail -n 60 "$work/sbuild.log"; exit 1; }
    grep -E '^(Status|Build-Time|Version):' "$work/sbuild.log"
    same_bytes "$deb" "$work/sbuild/$(basename "$deb")"
}

step "apt-get build-dep ./ ($release)"
hexcalc_apt -- build-dep -y -q --no-install-recommends ./ >/dev/null
step "dpkg-buildpackage -us -uc -b"
dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log"; exit 1; }
grep -E '^[0-9]+% tests passed' "$work/build.log"
deb=$(ls "$work"/hexcalc_*_"$arch".deb)

step "the source package"
rebuild_tree "$(ci_tree)" "$work/source/hexcalc"
(cd "$work/source/hexcalc" && dpkg-source -b . >/dev/null)
dsc=$(ls "$work"/source/hexcalc_*.dsc)
ls "$work/source"
built=$work
if [ "${1:-}" = sbuild ]; then
    sbuild_source
    built=$work/sbuild
fi
changes=$(ls "$built"/hexcalc_*_"$arch".changes)

step "lintian"
tolerated=()
[ ! -f "$(ci_tree)/.ci/lintian/$release" ] ||
    tolerated=(--suppress-tags-from-file "$(ci_tree)/.ci/lintian/$release")
lintian --fail-on error,warning --display-info "${tolerated[@]}" "$changes" "$dsc"
echo "lintian: no error or warning"
step "blhc"
blhc --all "$work/build.log"
echo "blhc: every compile and link line has the hardening flags"
step "the hardening blhc cannot see (stack clash, control flow), the program's"
"$(ci_tree)/packaging/checks/hardening.sh" obj-* "$deb"

step "autopkgtest (debian/tests, on this system)"
autopkgtest --output-dir "$work/autopkgtest" "$deb" ./ -- null
# autopkgtest leaves it installed on this system: gone again, so that the
# later stages install it themselves.
hexcalc_apt -- purge -y -q hexcalc >/dev/null

kept=/var/tmp/hexcalc-debian-package
rm -rf --one-file-system "$kept"
mkdir -p "$kept"
cp "$built"/*.deb "$kept/"
cp "$built"/*.deb "$built"/*.buildinfo "$dsc" "$work"/source/hexcalc_*.tar.* "$(ci_out_dir)/"
ls "$kept"
