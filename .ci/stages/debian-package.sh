#!/usr/bin/env bash
# The Debian package built the Debian way, in copies of the tree:
#   - the source package (.dsc and tarball), once;
#   - its build dependencies installed on this system from debian/control
#     (apt-get build-dep), for the later stages that build it again;
#   - sbuild on the source package in a clean chroot of this release
#     (unshare mode, from the base tarball CI bootstrapped, handed in from
#     the host's cache), the suite in dh_auto_test; given the argument
#     arm64, sbuild's cross build for arm64, with the cross profile alone
#     (not nocheck): the suite runs under user-mode qemu. (The README's
#     dpkg-buildpackage must give the same bytes: install-steps.sh and
#     reprotest.sh compare.)
#   - lintian on the .changes and the .dsc (failing on a warning;
#     .ci/lintian/RELEASE lists what this release's lintian may say, each
#     with why), blhc on the build log (a missing hardening flag), and what
#     no Debian tool checks: the hardening blhc cannot see, the release's
#     stamps, the desktop entry and metainfo as installed.
# The source package, the packages (the -dbgsym one too) and the .buildinfo
# go on (the release's); the packages stay in /var/tmp/hexcalc-debian-package
# for the later stages of this system.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source scripts/lib/rebuild.sh
harness_install debian_package
mode=${1:-}
# As many jobs as there are CPUs, for the builds and the suite.
DEB_BUILD_OPTIONS="parallel=$(nproc)"
export DEB_BUILD_OPTIONS
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
arch=$(dpkg --print-architecture) host=$arch
[ "$mode" != arm64 ] || host=arm64
work=$(mktemp -d)
trap 'rm -rf --one-file-system "$work"; stop_x' EXIT

step "the source package"
rebuild_tree "$(ci_tree)" "$work/source/hexcalc"
(cd "$work/source/hexcalc" && dpkg-source -b . >/dev/null)
dsc=$(ls "$work"/source/hexcalc_*.dsc)
ls "$work/source"

# sbuild_source [OPTION...]: sbuild on the source package, in $work/sbuild,
# its log in $work/sbuild.log.
sbuild_source() {
    local base
    base=$(base_tarball "$release" "$arch")
    unshare_mode_ready
    mkdir "$work/sbuild"
    (cd "$work/sbuild" && sbuild --chroot-mode=unshare --chroot="$base" -d "$release" --nolog \
        --no-run-lintian --no-run-piuparts --no-run-autopkgtest "$@" "$dsc" >"$work/sbuild.log" 2>&1) ||
        { tail -n 60 "$work/sbuild.log"; exit 1; }
    grep -E '^(Status|Build-Time):|^[0-9]+% tests passed' "$work/sbuild.log"
}

if [ "$mode" = arm64 ]; then
    step "sbuild --host=arm64 --profiles=cross ($release, unshare): the suite under qemu"
    # DEB_BUILD_OPTIONS given, sbuild adds no nocheck of its own.
    sbuild_source --host=arm64 --profiles=cross
else
    step "apt-get build-dep ./ ($release)"
    (cd "$work/source/hexcalc" && hexcalc_apt -- build-dep -y -q --no-install-recommends ./ >/dev/null)
    step "sbuild on the source package ($release, unshare)"
    sbuild_source
fi
built=$work/sbuild log=$work/sbuild.log
deb=$(ls "$built"/hexcalc_*_"$host".deb)
changes=$(ls "$built"/hexcalc_*_"$host".changes)

step "lintian"
tolerated=()
[ ! -f "$(ci_tree)/.ci/lintian/$release" ] ||
    tolerated=(--suppress-tags-from-file "$(ci_tree)/.ci/lintian/$release")
lintian --fail-on error,warning --display-info "${tolerated[@]}" "$changes" "$dsc"
echo "lintian: no error or warning"
step "blhc"
blhc --all --arch="$host" "$log"
echo "blhc: every compile and link line has the hardening flags"
checks=$(ci_tree)/packaging/checks
step "what no Debian tool checks: the hardening blhc cannot see (stack clash, control flow)"
"$checks/hardening.sh" "$log" "$deb"
step "what no Debian tool checks: the release's stamps, the desktop entry and metainfo as installed"
version=$(dpkg-parsechangelog -l "$(ci_tree)/debian/changelog" -S Version)
date=$(date -u -d "$(dpkg-parsechangelog -l "$(ci_tree)/debian/changelog" -S Date)" +%F)
app_id=$(basename "$(ls "$(ci_tree)"/packaging/linux/*.desktop)" .desktop)
"$checks/release-stamps.sh" "$deb" "$version" "$date" "$app_id"
dpkg-deb -x "$deb" "$work/installed"
"$checks/no-output.sh" desktop-file-validate "$work"/installed/usr/share/applications/*.desktop
"$checks/validate-metainfo.sh" --tree "$deb"

kept=/var/tmp/hexcalc-debian-package
rm -rf --one-file-system "$kept"
mkdir -p "$kept"
cp "$built"/*.deb "$kept/"
cp "$built"/*.deb "$dsc" "$work"/source/hexcalc_*.tar.* "$(ci_out_dir)/"
# Named after the package's version, not the source's: the +debN builds of
# one source each have their own.
cp "$built"/hexcalc_*_"$host".buildinfo "$(ci_out_dir)/hexcalc_$(dpkg-deb -f "$deb" Version)_$host.buildinfo"
ls "$kept"
