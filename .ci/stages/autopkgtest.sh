#!/usr/bin/env bash
# debian/tests run by autopkgtest against the package, in a fresh testbed of
# this release (unshare mode, from the base tarball CI bootstrapped, handed
# in from the host's cache): the package installed with what it depends on
# from the archive, its tests run by an ordinary user with sudo, as on a
# desktop. The package is the one handed in /in (another release's) or else
# the one the debian-package stage built here.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source scripts/lib/rebuild.sh
harness_install autopkgtest
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
arch=$(dpkg --print-architecture)
if compgen -G '/in/*.deb' >/dev/null; then
    deb=$(ls /in/hexcalc_*_"$arch".deb)
else
    deb=$(ls /var/tmp/hexcalc-debian-package/hexcalc_*_"$arch".deb)
fi
base=$(base_tarball "$release" "$arch")
unshare_mode_ready
work=$(mktemp -d /var/tmp/hexcalc-autopkgtest.XXXXXX)
trap 'rm -rf --one-file-system "$work"; stop_x' EXIT
# The tests' sources without the build folders earlier stages left.
rebuild_tree "$(ci_tree)" "$work/hexcalc"

step "autopkgtest: $(basename "$deb") on $release ($(basename "$base"))"
status=0
autopkgtest --output-dir "$work/out" --setup-commands "$HEXCALC_TESTBED_APT_UPDATE" \
    "$deb" "$work/hexcalc/" -- unshare --release "$release" --arch "$arch" --tarball "$base" \
    >"$work/autopkgtest.log" 2>&1 || status=$?
[ -s "$work/out/summary" ] || { tail -n 80 "$work/autopkgtest.log"; exit 1; }
# Its summary (a line a test: its name and verdict), as one line.
echo "$(basename "$deb") on $release: $(awk '{ printf "%s%s %s", (NR > 1 ? ", " : ""), $1, $2 }' "$work/out/summary")"
if [ $status -ne 0 ]; then
    # What each failed test wrote (its own output, not the installs'), then
    # how the run ended.
    for test in $(awk '$2 != "PASS" { print $1 }' "$work/out/summary"); do
        for stream in stdout stderr; do
            [ ! -s "$work/out/$test-$stream" ] || { echo "== $test's $stream:"; tail -n 60 "$work/out/$test-$stream"; }
        done
    done
    tail -n 20 "$work/autopkgtest.log"
    exit 1
fi
