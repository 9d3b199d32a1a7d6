#!/usr/bin/env bash
# zip-contents.sh ZIP: the portable zip holds hexcalc.exe at its top, its
# README.txt and the licences (the relinking notes, every notice), and no DLL.
set -euo pipefail
zip=${1:?the zip}
listing=$(unzip -l "$zip")
tail -n 1 <<<"$listing"
for needed in hexcalc.exe README.txt licenses/README.txt licenses/hexcalc.txt \
    licenses/gcc-runtime.txt licenses/winpthread.txt licenses/qt/LICENSES/LGPL-3.0-only.txt; do
    grep -q " hexcalc-[^/]*-win64/$needed\$" <<<"$listing" || { echo "the zip lacks $needed"; exit 1; }
done
! grep -qiE '\.dll$' <<<"$listing" || { echo "the zip holds a DLL:"; grep -iE '\.dll$' <<<"$listing"; exit 1; }
echo "the zip holds hexcalc.exe at its top, its README.txt and the licences, and no DLL"
