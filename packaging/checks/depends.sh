#!/usr/bin/env bash
# depends.sh DEB: the package declares what the program links, as
# dpkg-shlibdeps finds it: at least the C and C++ runtimes and Qt Widgets
# (Debian 13 names Qt's libraries with a t64 suffix), each with a version.
set -euo pipefail
depends=$(dpkg-deb -f "$1" Depends)
echo "Depends: $depends"
missing=0
for package in libc6 'libstdc\+\+6' 'libqt6widgets6(t64)?'; do
    grep -qE "(^|, )$package \(>= [^)]+\)(,|$)" <<<"$depends" ||
        { echo "Depends names no ${package//\\/} with a version"; missing=1; }
done
exit $missing
