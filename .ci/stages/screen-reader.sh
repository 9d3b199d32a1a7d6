#!/usr/bin/env bash
# The program with a real screen reader, Orca (scripts/screen-reader-check.sh).
# Handed a .deb in /in (a clean system): the installed package, purged
# afterwards; otherwise the program the suite built.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
harness_install screen_reader
program=build/app/hexcalc deb=''
if compgen -G '/in/*.deb' >/dev/null; then
    deb=$(ls /in/*.deb)
    step "install $(basename "$deb")"
    hexcalc_apt -- install -y -q "$deb" >/dev/null
    program=/usr/bin/hexcalc
fi
step "Orca: Tab, Space, the input-error box, 7 + 5 =, each display's last word, File > Exit"
scripts/screen-reader-check.sh "$program"
[ -z "$deb" ] || hexcalc_apt -- purge -y -q --autoremove hexcalc >/dev/null
