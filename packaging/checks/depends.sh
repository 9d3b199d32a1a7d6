#!/usr/bin/env bash
# depends.sh DEB: the package declares what the program links, as
# dpkg-shlibdeps finds it: at least the C and C++ runtimes and Qt Widgets
# (Debian 13 names Qt's libraries with a t64 suffix), each with a version;
# and it recommends Qt's Wayland platform.
set -euo pipefail
depends=$(dpkg-deb -f "$1" Depends)
echo "Depends: $depends"
missing=0
for package in libc6 'libstdc\+\+6' 'libqt6widgets6(t64)?'; do
    grep -qE "(^|, )$package \(>= [^)]+\)(,|$)" <<<"$depends" ||
        { echo "Depends names no ${package//\\/} with a version"; missing=1; }
done
# Qt's Wayland platform, for a native window on a Wayland desktop.
recommends=$(dpkg-deb -f "$1" Recommends)
echo "Recommends: $recommends"
grep -qE '(^|, )qt6-wayland(,|$| )' <<<"$recommends" ||
    { echo "Recommends names no qt6-wayland"; missing=1; }
exit $missing
