#!/usr/bin/env bash
# Runs stages of CI inside a fresh minimal Debian system, then removes it.
#
#   system.sh NAME RELEASE ARCH RUNNER TREE_TAR STAGE...
#   system.sh --here STAGE...      the stages on this machine, in this tree
#                                  (what they hand on: build-ci/out)
#
# A STAGE is a file of .ci/stages (NAME:ARG passes ARG), run as root with
# bash, in the tree's copy at /src, one after the other in the same system;
# each prints its time, and the first that fails ends the system.
# Handed in as copies, never as mounts: the files named in HEXCALC_CI_IN to
# /in, those in HEXCALC_CI_CACHE_IN to the system's cache (space-separated
# lists); with HEXCALC_CI_BASE_IN=1, its own base tarball to its cache too.
# /out comes back to $HEXCALC_CI_OUT/NAME at the end, with the
# system's cache files it was not handed in /out/cache.
#
# The base is a minbase `mmdebstrap` tarball of the release from the host's
# archive, cached for the day (one bootstrap even when systems ask for it at
# once); each stage runs in it through RUNNER (`bwrap` or `nspawn`, for
# systemd-nspawn), in PID, mount and IPC namespaces of its own, with a fresh
# /dev (and /dev/fuse, for disorderfs), /proc, and /tmp as the
# release has it on a fresh install. What a stage mounts ends with it; the
# system's folder is deleted only once nothing is mounted below it, and
# never across a file-system boundary.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/lib/cache.sh"
source "$here/../scripts/lib/cpu.sh"
hexcalc_cache=$(hexcalc_cache_dir)
hexcalc_default_cache=$(hexcalc_default_cache_dir)

# stage_command STAGE: the stage's file and its argument, if any.
stage_command() {
    printf '%s\n' ".ci/stages/${1%%:*}.sh"
    [[ $1 != *:* ]] || printf '%s\n' "${1#*:}"
}

if [ "${1:-}" = --here ]; then
    shift
    cd "$here/.."
    for stage in "$@"; do
        started=$SECONDS
        printf '\n== %s\n' "$stage"
        mapfile -t command < <(stage_command "$stage")
        bash "${command[@]}"
        printf '== %s: %d s\n' "$stage" $((SECONDS - started))
    done
    exit 0
fi

name=$1 release=$2 arch=$3 runner=$4 tree=$5
shift 5
stages=("$@")
out_root=${HEXCALC_CI_OUT:-$PWD/build-ci/systems}
limit=${HEXCALC_CI_SYSTEM_TIMEOUT:-5000}
started=$SECONDS
say() { printf '[%s] %s (%d s)\n' "$name" "$1" $((SECONDS - started)); }

[ "$(id -u)" -eq 0 ] || { echo "system.sh: needs root (mmdebstrap, $runner)" >&2; exit 1; }

parent=$(mktemp -d "${TMPDIR:-/var/tmp}/hexcalc-$name.XXXXXX")
root=$parent/root
mounted_below() { findmnt -rn -o TARGET | grep -F -- "$parent" || true; }
cleanup() {
    local status=$? tries=0
    trap - EXIT INT TERM HUP
    # A stage's mounts vanish with its namespace's last process.
    while [ -n "$(mounted_below)" ] && [ $tries -lt 50 ]; do
        sleep 0.2
        tries=$((tries + 1))
    done
    if [ -n "$(mounted_below)" ]; then
        echo "[$name] still mounted below $parent, not deleting it:" >&2
        mounted_below >&2
        exit 1
    fi
    if [ -d "$root/out" ]; then
        mkdir -p "$out_root/$name"
        cp -a "$root/out/." "$out_root/$name/" || true
    fi
    rm -rf --one-file-system "$parent"
    exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# --- the base ---

# The host's archive for the release: its deb822 sources (security and
# updates too) with the host's release named as this one.
host_sources=/etc/apt/sources.list.d/debian.sources
host_release=$(. /etc/os-release && echo "$VERSION_CODENAME")
sources=$parent/$release.sources
if [ -f "$host_sources" ]; then
    sed "s/\b$host_release\b/$release/g" "$host_sources" >"$sources"
else
    mirror=$(awk '$1 == "deb" && $2 !~ /security/ { print $2; exit }' /etc/apt/sources.list \
        2>/dev/null || true)
    printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\n' \
        "${mirror:-http://deb.debian.org/debian}" "$release" >"$sources"
fi

base=$hexcalc_cache/debian-$release-$arch-minbase-$(date -u +%Y%m%d).tar
mkdir -p "$hexcalc_cache"
# One bootstrap a release and day, whoever asks first; the others wait.
exec {lock}>"$hexcalc_cache/.debian-$release-$arch.lock"
flock "$lock"
if [ ! -f "$base" ]; then
    say "mmdebstrap $release ($arch)"
    # Services in packages must not start inside the check.
    if ! mmdebstrap --quiet --format=tar --variant=minbase --architectures="$arch" \
        --customize-hook='printf "#!/bin/sh\nexit 101\n" >"$1/usr/sbin/policy-rc.d"' \
        --customize-hook='chmod 755 "$1/usr/sbin/policy-rc.d"' \
        "$release" "$base.partial" "$sources" >"$parent/mmdebstrap.log" 2>&1; then
        tail -30 "$parent/mmdebstrap.log" >&2
        rm -f "$base.partial"
        exit 1
    fi
    mv "$base.partial" "$base"
    # Older days' bases of this release are stale.
    find "$hexcalc_cache" -maxdepth 1 -name "debian-$release-$arch-minbase-*.tar" \
        ! -name "$(basename "$base")" -delete
else
    say "base $release ($arch) from the cache: $(basename "$base")"
fi
mkdir "$root"
tar --numeric-owner -C "$root" -xf "$base"
flock -u "$lock"

# The host name the system shares with the host, so that sudo resolves it.
printf '127.0.0.1 localhost\n127.0.1.1 %s\n' "$(hostname)" >"$root/etc/hosts"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/out" "$root/in" "$root/src" "$root$hexcalc_default_cache"
tar -C "$root/src" -xf "$tree"
for file in ${HEXCALC_CI_CACHE_IN:-}; do cp "$file" "$root$hexcalc_default_cache/"; done
# Its own base, for a stage that makes a system of its own from it.
[ "${HEXCALC_CI_BASE_IN:-0}" != 1 ] || cp "$base" "$root$hexcalc_default_cache/"
for file in ${HEXCALC_CI_IN:-}; do cp "$file" "$root/in/"; done
handed=$(ls "$root$hexcalc_default_cache")

# --- the stages ---

# /tmp as the release has it on a fresh install: on disk up to Debian 12,
# tmpfs from Debian 13 on (systemd's tmp.mount).
tmp_on_tmpfs=1
[ "$release" != bookworm ] || tmp_on_tmpfs=0
environment=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
             LANG=C.UTF-8 TERM=dumb CI="${CI:-}" HEXCALC_CI_OUT=/out
             HEXCALC_CI_TEST_COMMAND="${HEXCALC_CI_TEST_COMMAND:-}")
# As root; the system's processes end with the runner (PID namespace), and
# the runner with this script (bwrap even with a SIGKILL of it, nspawn by the
# trap below).
case $runner in
    bwrap)
        # Every capability: apt, dpkg, runuser, FUSE's mount.
        system=(bwrap --bind "$root" / --dev /dev --proc /proc --ro-bind /sys /sys
                --unshare-pid --unshare-ipc --die-with-parent --new-session --cap-add ALL
                --chdir /src)
        [ ! -c /dev/fuse ] || system+=(--dev-bind /dev/fuse /dev/fuse)
        [ $tmp_on_tmpfs -eq 0 ] || system+=(--perms 1777 --tmpfs /tmp)
        system+=(env -i "${environment[@]}")
        ;;
    nspawn)
        # nspawn mounts a tmpfs on /tmp unless told not to.
        system=(env "SYSTEMD_NSPAWN_TMPFS_TMP=$tmp_on_tmpfs"
                systemd-nspawn --quiet --register=no --keep-unit --as-pid2 --pipe
                --machine="$(basename "$parent" | tr . -)" --resolv-conf=off --timezone=off
                --link-journal=no --hostname="$(hostname)"
                --directory="$root" --chdir=/src)
        [ ! -c /dev/fuse ] || system+=(--bind=/dev/fuse)
        system+=(env -i "${environment[@]}")
        ;;
    *) echo "system.sh: no runner $runner (bwrap or nspawn)" >&2; exit 2 ;;
esac
# Read inside, as the stages meet it; a runner that cannot start the
# system ends it here.
about=$("${system[@]}" sh -c '. /etc/os-release && echo "$PRETTY_NAME, $(dpkg --print-architecture),"\
    "/tmp on $(stat -f -c %T /tmp)"' </dev/null 2>"$parent/runner.log") || {
    printf '[%s] %s could not start the system:\n' "$name" "$runner" >&2
    cat "$parent/runner.log" >&2
    exit 1
}
say "$about, $runner: ${stages[*]}"

# run_in_system COMMAND...: in the background and waited for, so that a
# signal (an aborted run) is handled at once: the trap ends the runner, and with
# it every process of the system.
run_in_system() {
    # timeout takes 0 as no limit at all, and a negative time as its own
    # failure: a system out of time is ended here, with the message.
    local left=$((limit - (SECONDS - started)))
    if [ "$left" -le 0 ]; then
        echo "[$name] timed out after $limit s" >&2
        return 124
    fi
    set +e
    timeout --kill-after=30 "$left" "${system[@]}" "$@" </dev/null \
        > >(sed -u "s/^/[$name] /") 2>&1 &
    local pid=$!
    trap 'kill -TERM "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; echo "[$name] ended by a signal" >&2; exit 130' \
        INT TERM HUP
    wait "$pid"
    local status=$?
    trap 'exit 130' INT TERM HUP
    wait  # the line prefixer, done once the output has ended
    set -e
    [ "$status" -ne 124 ] || echo "[$name] timed out after $limit s" >&2
    return "$status"
}

status=0
for stage in "${stages[@]}"; do
    stage_started=$SECONDS stage_cpu=$(hexcalc_cpu_seconds)
    printf '[%s] == %s (at %d s)\n' "$name" "$stage" $((SECONDS - started))
    mapfile -t command < <(stage_command "$stage")
    run_in_system /bin/bash "${command[@]}" || status=$?
    [ "$status" -eq 0 ] || { say "== $stage FAILED with status $status"; break; }
    printf '[%s] == %s: %d s, CPU %d s\n' "$name" "$stage" $((SECONDS - stage_started)) \
        $(($(hexcalc_cpu_seconds) - stage_cpu))
done
# What the system built for a cache of its own goes back, even after a
# failure: Qt for Windows is the run's costliest part.
for file in "$root$hexcalc_default_cache"/*; do
    [ -f "$file" ] && ! grep -qxF "$(basename "$file")" <<<"$handed" || continue
    mkdir -p "$root/out/cache"
    cp "$file" "$root/out/cache/"
done
say "ended with status $status, CPU $(hexcalc_cpu_seconds) s"
exit "$status"
