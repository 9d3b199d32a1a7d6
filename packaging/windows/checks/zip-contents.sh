#!/usr/bin/env bash
# zip-contents.sh ZIP: the portable zip's one folder holds hexcalc.exe, its
# README.txt and the licences (the relinking notes, every notice), and no DLL;
# the texts with CRLF line ends.
set -euo pipefail
zip=${1:?the zip}
listing=$(unzip -l "$zip")
tail -n 1 <<<"$listing"
for needed in hexcalc.exe README.txt licenses/README.txt licenses/hexcalc.txt \
    licenses/gcc-runtime.txt licenses/winpthread.txt licenses/qt/LICENSES/LGPL-3.0-only.txt; do
    grep -q " hexcalc-[^/]*-win64/$needed\$" <<<"$listing" || { echo "the zip lacks $needed"; exit 1; }
done
! grep -qiE '\.dll$' <<<"$listing" || { echo "the zip holds a DLL:"; grep -iE '\.dll$' <<<"$listing"; exit 1; }
# The texts to be read on Windows end their lines as Windows does.
texts=$(awk 'NR > 3 && $4 ~ /(\.txt|\/debian-copyright)$/ { print $4 }' <<<"$listing")
[ -n "$texts" ] || { echo "no text files in the zip's listing"; exit 1; }
while read -r text; do
    unzip -p "$zip" "$text" | grep -q $'[^\r]$\|^$' && { echo "$text has lines without CRLF"; exit 1; }
done <<<"$texts"
echo "the zip's folder holds hexcalc.exe, its README.txt and the licences, and no DLL;" \
    "$(grep -c . <<<"$texts") texts with CRLF line ends"
