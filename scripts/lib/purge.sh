# shellcheck shell=bash
# Sourced: what an installed Debian package leaves behind once purged.
#   package_files PACKAGE      the regular files it owns, one a line
#   nothing_left PACKAGE FILE...  fails, naming them, if any of those files
#                              or the package itself is still there; fails
#                              too without a file to look for (a list read
#                              before the package was installed)

package_files() {
    dpkg-query -L "$1" | while read -r f; do [ -f "$f" ] && echo "$f"; done
}

nothing_left() {
    local package=$1 left=0 f
    shift
    if [ $# -eq 0 ]; then
        echo "nothing_left $package: no file to look for"
        return 1
    fi
    for f in "$@"; do
        [ ! -e "$f" ] || { echo "left behind: $f"; left=1; }
    done
    if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q installed; then
        echo "$package is still installed"
        left=1
    fi
    return $left
}
