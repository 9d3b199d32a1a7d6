#!/usr/bin/env bash
# Inside a fresh Debian (run by debian-system.sh): the README's quick start
# and Install steps, exactly as the README writes them.
#
#   fresh-quick-start.sh full   the quick start as a user without sudo (who
#                               must get the install command), as root, and
#                               again as that user; then the Install steps as
#                               that user given sudo. Leaves the .deb in /out.
#   fresh-quick-start.sh root   the quick start as root only.
set -euo pipefail
source /checks/inside-lib.sh
mode=${1:-full}
readme=/src/README.md

mapfile -t quick < <(readme_block "$readme" '## Quick start')
mapfile -t install < <(readme_block "$readme" '## Install')
printf 'quick start: %s\n' "${quick[*]}"
[ "${quick[*]}" = "./run.sh ./test.sh" ] ||
    { echo "the quick start is no longer ./run.sh and ./test.sh: update this check"; exit 1; }

# ./run.sh builds, then starts the calculator; File > Exit must end it with 0.
quick_start() {
    local who=$1
    step "quick start as $who: ./test.sh"
    if [ "$who" = root ]; then
        (cd /src && ./test.sh)
        step "quick start as root: ./run.sh"
        (cd /src && exit_through_menu ./run.sh)
    else
        as_user "$who" ./test.sh
        step "quick start as $who: ./run.sh"
        as_user "$who" /checks/exit-through-menu.sh ./run.sh
    fi
}

step "harness: X server and xdotool"
harness_install xvfb xauth xdotool
start_x

if [ "$mode" = root ]; then
    quick_start root
    exit 0
fi

useradd --create-home --shell /bin/bash user
cp -a /src /home/user/src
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

quick_start root
quick_start user

step "the Install steps as a user with sudo"
harness_install sudo
echo 'user ALL=(ALL) NOPASSWD: ALL' >/etc/sudoers.d/user
chmod 440 /etc/sudoers.d/user
printf 'install: %s\n' "${install[@]}"
for command in "${install[@]}"; do
    case $command in
        *apt-get\ purge*)
            # Before removing it: the installed program, as the user starts it.
            mapfile -t files < <(dpkg-query -L hexcalc | while read -r f; do
                [ -f "$f" ] && echo "$f"; done)
            step "the installed hexcalc (${#files[@]} files)"
            as_user user /checks/exit-through-menu.sh hexcalc
            cp /home/user/src/build/package/*.deb /out/
            ;;
    esac
    step "\$ $command"
    # A user answers yes where apt asks; nothing else is typed.
    as_user user "$command" < <(yes)
done
[ -n "${files+x}" ] || { echo "the Install steps never remove the package"; exit 1; }
left=0
for f in "${files[@]}"; do
    [ ! -e "$f" ] || { echo "left behind: $f"; left=1; }
done
! dpkg-query -W -f='${Status}' hexcalc 2>/dev/null | grep -q installed ||
    { echo "hexcalc is still installed"; left=1; }
[ $left -eq 0 ]
step "installed, started, exited 0, purged without a trace"
