#!/usr/bin/env bash
# Runs a script inside a fresh minimal Debian system, then removes the system.
#
#   system.sh RELEASE NAME TREE_TAR SCRIPT [ARGS...]
#
# RELEASE  a Debian code name (bookworm, trixie)
# NAME     a label for the run's folder and its log lines
# TREE_TAR a tar of the project, unpacked to /src in the system
# SCRIPT   a file of this folder, run as root inside the system (from the
#          tree's copy, /src/.ci/fresh) with ARGS; /out is copied back to
#          $HEXCALC_FRESH_OUT/NAME when the run ends
# Handed in as copies, never as mounts: the files named in
# HEXCALC_FRESH_CACHE_IN into the system's /var/cache/hexcalc, those in
# HEXCALC_FRESH_FILES_IN into its /in (both lists space-separated).
#
# The base is `debootstrap --variant=minbase` from the archive of the host's
# apt sources, cached as a tarball in /var/cache/hexcalc (one a release and
# day). The system runs in its own mount and PID namespaces, so its mounts and
# processes end with it; its folder is deleted only once nothing is mounted
# below it, and never across a file-system boundary.
set -euo pipefail

release=$1 name=$2 tree=$3 script=$4
shift 4
cache=${HEXCALC_FRESH_CACHE:-/var/cache/hexcalc}
out_root=${HEXCALC_FRESH_OUT:-$PWD/fresh-systems}
limit=${HEXCALC_FRESH_TIMEOUT:-5000}

started=$SECONDS
step() { printf '[%s] %s (%d s)\n' "$name" "$1" $((SECONDS - started)); }

[ "$(id -u)" -eq 0 ] || { echo "system.sh: needs root (debootstrap, chroot)" >&2; exit 1; }

parent=$(mktemp -d "${TMPDIR:-/var/tmp}/hexcalc-$name.XXXXXX")
root=$parent/root

mounted_below() { findmnt -rn -o TARGET | grep -F -- "$parent" || true; }

cleanup() {
    local status=$?
    trap - EXIT INT TERM
    # The namespace's mounts vanish with its last process; wait for that
    # rather than unmounting anything by hand.
    local tries=0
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

# --- the base system ---

# The host's archive: the first URI of its main Debian source.
host_sources=/etc/apt/sources.list.d/debian.sources
mirror=$(awk '/^URIs:/ { print $2; exit }' "$host_sources" 2>/dev/null || true)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $2 !~ /security/ { print $2; exit }' \
    /etc/apt/sources.list 2>/dev/null || true)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian
host_release=$(. /etc/os-release && echo "$VERSION_CODENAME")

base=$cache/debian-$release-minbase-$(date -u +%Y%m%d).tar
mkdir -p "$cache"
if [ ! -f "$base" ]; then
    step "debootstrap $release from $mirror"
    tmp=$(mktemp -d "$cache/.bootstrap-$release.XXXXXX")
    if ! debootstrap --variant=minbase "$release" "$tmp/root" "$mirror" >"$tmp.log" 2>&1; then
        tail -30 "$tmp.log" >&2
        rm -rf --one-file-system "$tmp" "$tmp.log"
        exit 1
    fi
    tar --numeric-owner --one-file-system -C "$tmp/root" -cf "$tmp/base.tar" .
    mv "$tmp/base.tar" "$base"
    rm -rf --one-file-system "$tmp" "$tmp.log"
    # Older days' bases of this release are stale.
    find "$cache" -maxdepth 1 -name "debian-$release-minbase-*.tar" ! -name "$(basename "$base")" \
        -delete
else
    step "base $release from the cache ($(basename "$base"))"
fi

mkdir "$root"
tar --numeric-owner -C "$root" -xf "$base"

# The release's own suites from the host's archive (security and updates too).
rm -f "$root/etc/apt/sources.list"
if [ -f "$host_sources" ]; then
    sed "s/\b$host_release\b/$release/g" "$host_sources" \
        >"$root/etc/apt/sources.list.d/debian.sources"
else
    printf 'deb %s %s main\n' "$mirror" "$release" >"$root/etc/apt/sources.list"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The host name the system shares with the host, so that sudo can resolve it.
printf '127.0.0.1 localhost\n127.0.1.1 %s\n' "$(hostname)" >"$root/etc/hosts"
# Services in packages must not start inside the check.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

mkdir -p "$root/out" "$root/in" "$root/src" "$root/var/cache/hexcalc"
tar -C "$root/src" -xf "$tree"
for file in ${HEXCALC_FRESH_CACHE_IN:-}; do cp "$file" "$root/var/cache/hexcalc/"; done
for file in ${HEXCALC_FRESH_FILES_IN:-}; do cp "$file" "$root/in/"; done

# --- the run ---

step "run $script"
inner='
set -e
root=$1; shift
mount -t proc proc "$root/proc"
mount -t sysfs -o ro sysfs "$root/sys"
mount -t tmpfs -o mode=755,size=64m tmpfs "$root/dev"
for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
    IFS=: read -r n major minor <<<"$node"
    mknod -m 666 "$root/dev/$n" c "$major" "$minor"
done
ln -s /proc/self/fd "$root/dev/fd"
ln -s /proc/self/fd/0 "$root/dev/stdin"
ln -s /proc/self/fd/1 "$root/dev/stdout"
ln -s /proc/self/fd/2 "$root/dev/stderr"
mkdir "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
ln -s pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
[ "$tmp_on" != tmpfs ] || mount -t tmpfs -o mode=1777,size=50%,nr_inodes=1m tmpfs "$root/tmp"
echo "$(. "$root/etc/os-release" && echo "$PRETTY_NAME"), $(chroot "$root" dpkg --print-architecture),"\
    "/tmp on $(stat -f -c %T "$root/tmp")"
exec chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" /bin/bash "$@"
'
# /tmp as the release has it on a fresh install: on disk up to Debian 12,
# tmpfs from Debian 13 on (systemd's tmp.mount, half the memory).
case $release in
    bookworm) tmp_on=disk ;;
    *) tmp_on=tmpfs ;;
esac
# In the background and waited for, so that a signal to this script (an
# aborted run) is handled at once: the trap ends the system (timeout passes
# the signal on, unshare's --kill-child and the PID namespace take every
# process of the system with it), then cleanup waits for its mounts to
# vanish and removes its folder.
set +e
tmp_on=$tmp_on timeout --kill-after=30 "$limit" \
    unshare --mount --pid --fork --kill-child --propagation private \
    bash -c "$inner" inner "$root" "/src/.ci/fresh/$script" "$@" </dev/null \
    > >(sed -u "s/^/[$name] /") 2>&1 &
system_pid=$!
end_system() {
    kill -TERM "$system_pid" 2>/dev/null
    wait "$system_pid" 2>/dev/null
    echo "[$name] ended by a signal" >&2
    exit 130
}
trap end_system INT TERM HUP
wait "$system_pid"
status=$?
trap 'exit 130' INT TERM HUP
wait  # the line prefixer, done once the system's output has ended
set -e
[ "$status" -ne 124 ] || echo "[$name] timed out after $limit s" >&2
step "ended with status $status"
exit "$status"
