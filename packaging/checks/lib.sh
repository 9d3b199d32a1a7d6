# shellcheck shell=bash
# Sourced by the package checks that build again.

# tree_copy SOURCE DEST: a copy of the project to build from, less its build
# folders and .git, its files dated now as in a fresh checkout.
tree_copy() {
    mkdir -p "$2"
    tar -C "$1" --exclude='./build*' --exclude=./.git --exclude=./source-date-epoch -cf - . |
        tar -C "$2" --touch -xf -
}

# second_locale FALLBACK: HEXCALC_REBUILD_LANG, the second builder's locale
# (CI's is set in scripts/lib/rebuild.sh), where it is installed; else FALLBACK.
second_locale() {
    local wanted=${HEXCALC_REBUILD_LANG:-}
    if [ -n "$wanted" ] && locale -a 2>/dev/null | grep -qix "${wanted%.UTF-8}.utf-\?8"; then
        echo "$wanted"
    else
        echo "$1"
    fi
}
