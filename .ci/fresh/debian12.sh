#!/usr/bin/env bash
# Inside a fresh Debian 12 (run by system.sh), the README's commands exactly
# as it writes them, and CI's stages:
#   1. the quick start as a user without sudo, who must be given the install
#      command (with sudo and with su -c) rather than a prompt;
#   2. CI's stages as root with the Windows build (clang-tidy runs on Debian
#      13): they install what they need themselves;
#   3. the quick start's ./run.sh as that user;
#   4. the Install steps as that user, given sudo, down to the purge, which
#      must leave nothing behind; run with another umask and locale than
#      the stages, from another folder, they must build the same .deb.
# Leaves in /out the .deb and the window geometry tool (for the clean Debian
# 13), in /out/release the Windows zip and installer, and Qt for Windows as
# a tarball if this system had to build it.
set -euo pipefail
source /src/.ci/fresh/lib.sh
source /src/scripts/lib/purge.sh
source /src/.ci/rebuild.sh
quick_start_commands
mapfile -t install < <(readme_block /src/README.md '## Install')
printf 'install: %s\n' "${install[@]}"

useradd --create-home --shell /bin/bash user
# Not cp -a: the user's files are dated now, as in a checkout of their own.
cp -r /src /home/user/src
chown -R user:user /home/user/src

step "quick start as a user without sudo: the install command, and no prompt"
status=0
as_user user ./test.sh >/tmp/nosudo.log 2>&1 || status=$?
cat /tmp/nosudo.log
[ $status -ne 0 ] || { echo "./test.sh passed without its dependencies"; exit 1; }
grep -q "sudo sh -c 'apt-get update && .*apt-get install -y " /tmp/nosudo.log ||
    { echo "no sudo form of the install command"; exit 1; }
grep -q "su -c 'apt-get update && .*apt-get install -y " /tmp/nosudo.log ||
    { echo "no su -c form of the install command"; exit 1; }

cached_before=$(ls /var/cache/hexcalc)
step "CI's stages as root, the Windows build included"
status=0
ci_stages windows || status=$?
# Qt for Windows, when built here, goes back to the host even if a later
# stage failed: it is the run's costliest part.
mkdir -p /out/cache
for file in /var/cache/hexcalc/qt-*-mingw64-*.tar; do
    [ -e "$file" ] || continue
    grep -qxF "$(basename "$file")" <<<"$cached_before" || cp "$file" /out/cache/
done
[ $status -eq 0 ] || exit $status
cp /src/build/tools/window_geometry /out/
# The Windows zip and installer as the Windows stage checked them.
mkdir -p /out/release
cp /src/build-windows/package/hexcalc-*-win64.zip /src/build-windows/package/hexcalc-*-win64.exe \
    /out/release/

harness_install test harness
start_x
step "quick start as a user: ./run.sh"
as_user user /src/scripts/exit-through-menu.sh ./run.sh

step "the Install steps as a user with sudo (umask $HEXCALC_REBUILD_UMASK, $HEXCALC_REBUILD_LANG)"
rebuild_prepare
first_deb=$(ls /src/build/package/hexcalc_*.deb)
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
            as_user user /src/scripts/exit-through-menu.sh hexcalc
            cp /home/user/src/build/package/*.deb /out/
            same_bytes "$first_deb" "/home/user/src/build/package/$(basename "$first_deb")"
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
