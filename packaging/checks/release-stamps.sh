#!/usr/bin/env bash
# release-stamps.sh DEB VERSION DATE APP_ID: the packaged files that carry the
# release say VERSION of DATE (YYYY-MM-DD): the man page's .TH line, the
# metainfo's newest release and the changelog's top entry; the package's
# Version is VERSION with the Debian release it was built on (+deb12).
set -euo pipefail
deb=$1 version=$2 date=$3 app_id=$4
packaged() { dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./usr/share/$1"; }
faults=0
expect() {
    if [ "$2" = "$3" ]; then
        echo "$1: $2"
    else
        echo "$1: '$2', expected '$3'"
        faults=1
    fi
}
expect "man page .TH" "$(packaged man/man1/hexcalc.1.gz | zcat | head -n 1)" \
    ".TH HEXCALC 1 \"$date\" \"hexcalc $version\" \"User Commands\""
expect "metainfo release" \
    "$(packaged metainfo/$app_id.metainfo.xml | grep -m1 '<release ' | xargs)" \
    "<release version=$version date=$date>"
expect "changelog top entry" "$(packaged doc/hexcalc/changelog.gz | zcat | head -n 1 | cut -d' ' -f1-2)" \
    "hexcalc ($version)"
# The package's own version: the program's, and the Debian release it was
# built on (that of this machine, as the build's).
release=$(. /etc/os-release && echo "${ID:-}${VERSION_ID:-}")
if [[ $release =~ ^debian([0-9]+)$ ]]; then
    expect "package Version" "$(dpkg-deb -f "$deb" Version)" "$version+deb${BASH_REMATCH[1]}"
else
    expect "package Version" "$(dpkg-deb -f "$deb" Version)" "$version"
fi
exit $faults
