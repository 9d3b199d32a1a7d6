#!/usr/bin/env bash
# CI as on a brand-new machine: a fresh minimal Debian 12 (mmdebstrap, with
# only git to clone with), this repository's HEAD cloned into it, and
# `bash .ci/run` run there through systemd-nspawn, with an empty cache and
# nothing of this machine's packages. Prints the run's log; leaves it and
# the release CI handed back in OUT. As root.
#   .ci/new-machine.sh [OUT [CPUS]]     CPUS for taskset, e.g. 0,1 (2 cores)
#                                       (default build-ci/new-machine, all)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mkdir -p "${1:-build-ci/new-machine}" && realpath "${1:-build-ci/new-machine}")
cpus=${2:-}
[ "$(id -u)" -eq 0 ] || { echo "new-machine.sh: needs root (mmdebstrap, systemd-nspawn)" >&2; exit 1; }
source scripts/lib/packages.sh
hexcalc_ensure_packages host

machine=$(mktemp -d "${TMPDIR:-/var/tmp}/hexcalc-new-machine.XXXXXX")
trap 'rm -rf --one-file-system "$machine"' EXIT
# The host's archive, where it names one in deb822 form; else Debian's.
sources=()
[ ! -f /etc/apt/sources.list.d/debian.sources ] || sources=(/etc/apt/sources.list.d/debian.sources)
mmdebstrap --quiet --variant=minbase --include=git,ca-certificates bookworm "$machine/root" \
    "${sources[@]}"
git clone -q "$PWD" "$machine/root/root/src"
cp -L /etc/resolv.conf "$machine/root/etc/resolv.conf"

pin=()
[ -z "$cpus" ] || pin=(taskset -c "$cpus")
# Every capability and /dev/fuse, as root on a real machine has them; its
# systems are nested in it.
status=0
"${pin[@]}" systemd-nspawn --quiet --register=no --keep-unit --as-pid2 --pipe --resolv-conf=off \
    --capability=all --bind=/dev/fuse --hostname="$(hostname)" --directory="$machine/root" \
    --chdir=/root/src env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 bash -c 'echo "a new machine: $(nproc) CPUs"; bash .ci/run' \
    </dev/null 2>&1 | tee "$out/run.log" || status=$?
rm -rf --one-file-system "$out/release"
[ ! -d "$machine/root/root/src/build-ci/release" ] ||
    cp -a "$machine/root/root/src/build-ci/release" "$out/release"
exit "$status"
