#!/usr/bin/env bash
# The README's Install steps exactly as it writes them, as a user given
# sudo, down to the purge, which must leave nothing behind. Run with another
# umask and locale than the debian-package stage, from another folder, they
# must build the same .deb as that did.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source scripts/lib/purge.sh
source scripts/lib/rebuild.sh
mapfile -t install < <(readme_block '## Install')
printf 'install: %s\n' "${install[@]}"
first_deb=$(ls /var/tmp/hexcalc-debian-package/hexcalc_*_"$(dpkg --print-architecture)".deb)
harness_install test harness
rebuild_prepare
ensure_user user
start_x
step "as a user with sudo (umask $HEXCALC_REBUILD_UMASK, $HEXCALC_REBUILD_LANG)"
# The README's lines call apt-get as a user types them; here they wait for a
# held lock as the project's own calls do (scripts/lib/packages.sh).
printf 'DPkg::Lock::Timeout "%s";\n' "$HEXCALC_APT_LOCK_WAIT" >/etc/apt/apt.conf.d/80hexcalc-lock-wait
echo 'user ALL=(ALL) NOPASSWD: ALL' >/etc/sudoers.d/user
chmod 440 /etc/sudoers.d/user
for command in "${install[@]}"; do
    case $command in
        *apt-get\ purge*)
            # Before removing it: the installed program, as the user starts it.
            mapfile -t files < <(package_files hexcalc)
            step "the installed hexcalc (${#files[@]} files)"
            as_user user scripts/exit-through-menu.sh hexcalc
            same_bytes "$first_deb" "/home/user/$(basename "$first_deb")"
            ;;
    esac
    step "\$ $command"
    # A user answers yes where apt asks; nothing else is typed.
    as_user user "umask $HEXCALC_REBUILD_UMASK && export LANG=$HEXCALC_REBUILD_LANG && $command" \
        < <(yes)
done
[ -n "${files+x}" ] || { echo "the Install steps never remove the package"; exit 1; }
nothing_left hexcalc "${files[@]}"
step "installed, started, exited 0, purged without a trace"
