# shellcheck shell=bash
# Sourced: what proves that a release artefact rebuilds bit for bit. The
# second build of an artefact runs from another folder (a path of another
# length), with another umask and locale, at least a minute after the first;
# same_bytes then compares the two and, when they differ, shows how.

# The second builder's settings.
HEXCALC_REBUILD_UMASK=002
HEXCALC_REBUILD_LANG=de_DE.UTF-8

# rebuild_prepare: as root, the packages of the comparison (diffoscope
# without the long tail of tools it recommends: what it lacks it compares
# as bytes) and the second builder's locale.
rebuild_prepare() {
    hexcalc_ensure_packages --no-install-recommends rebuild
    local locale=${HEXCALC_REBUILD_LANG%.UTF-8}
    if ! locale -a 2>/dev/null | grep -qix "${locale}.utf-\?8"; then
        sed -i "s/^# *\\(${HEXCALC_REBUILD_LANG} UTF-8\\)/\\1/" /etc/locale.gen
        grep -qx "${HEXCALC_REBUILD_LANG} UTF-8" /etc/locale.gen ||
            echo "${HEXCALC_REBUILD_LANG} UTF-8" >>/etc/locale.gen
        locale-gen >/dev/null
    fi
}

# rebuild_ready: fails, saying what is missing, unless rebuild_prepare ran:
# without the locale the second build would quietly run in C's.
rebuild_ready() {
    local locale=${HEXCALC_REBUILD_LANG%.UTF-8}
    locale -a 2>/dev/null | grep -qix "${locale}.utf-\?8" ||
        { echo "no $HEXCALC_REBUILD_LANG locale for the second build (rebuild_prepare, as root)" >&2; return 1; }
    command -v diffoscope >/dev/null ||
        { echo "no diffoscope to show a difference (rebuild_prepare, as root)" >&2; return 1; }
}

# rebuild_tree SOURCE DEST: a second copy of the project to build from, as
# the first build sees it (uncommitted changes included) less its build
# folders, its files dated now as a fresh checkout's are.
rebuild_tree() {
    local source=$1 dest=$2
    rm -rf --one-file-system "$dest"
    mkdir -p "$dest"
    tar -C "$source" --exclude='./build*' -cf - . | tar -C "$dest" --touch -xf -
}

# as_second_builder COMMAND...: COMMAND with the second builder's umask and
# locale.
as_second_builder() {
    (umask "$HEXCALC_REBUILD_UMASK" && LANG=$HEXCALC_REBUILD_LANG LC_ALL='' "$@")
}

# same_bytes FIRST SECOND: the two files are identical, or diffoscope shows
# what differs and this fails.
same_bytes() {
    local first=$1 second=$2
    if cmp -s "$first" "$second"; then
        printf 'rebuilt bit for bit: %s  %s\n' "$(sha256sum "$first" | cut -d' ' -f1)" \
            "$(basename "$first")"
        return 0
    fi
    echo "NOT the same bytes twice: $first and $second"
    sha256sum "$first" "$second"
    diffoscope --no-progress --text - "$first" "$second" | head -n 200 || true
    return 1
}
