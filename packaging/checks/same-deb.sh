#!/usr/bin/env bash
# same-deb.sh FIRST SECOND: the two packages have the same bytes; when not,
# says which ar member differs and, inside control.tar and data.tar, which
# entries (by mode, owner, size, time or contents), and fails.
set -euo pipefail
first=$1 second=$2
if cmp -s "$first" "$second"; then
    echo "the same bytes: $(sha256sum "$first" | cut -d' ' -f1)  $(basename "$first")"
    exit 0
fi
echo "NOT the same bytes: $first and $second"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# tar_of DEB MEMBER: the member's tar, uncompressed.
tar_of() {
    case $2 in
        *.gz) ar p "$1" "$2" | gzip -dc ;;
        *.xz) ar p "$1" "$2" | xz -dc ;;
        *.zst) ar p "$1" "$2" | zstd -dc ;;
        *) ar p "$1" "$2" ;;
    esac
}

# entries DEB MEMBER TO: TO.list, each entry of the member's tar with its
# mode, owner, size, time and name; TO.md5, the md5 of each file in it.
entries() {
    local deb=$1 member=$2 to=$3
    mkdir -p "$to"
    tar_of "$deb" "$member" | tar -C "$to" -xf - --no-same-permissions
    tar_of "$deb" "$member" | tar -tvf - --full-time --numeric-owner >"$to.list"
    (cd "$to" && find . -type f -print0 | sort -z | xargs -0r md5sum) >"$to.md5"
}

mapfile -t members_first < <(ar t "$first")
mapfile -t members_second < <(ar t "$second")
if [ "${members_first[*]}" != "${members_second[*]}" ]; then
    echo "the ar members differ: ${members_first[*]} / ${members_second[*]}"
    exit 1
fi
for member in "${members_first[@]}"; do
    if cmp -s <(ar p "$first" "$member") <(ar p "$second" "$member"); then
        continue
    fi
    echo "ar member $member differs"
    case $member in
        *.tar*)
            entries "$first" "$member" "$scratch/1-$member"
            entries "$second" "$member" "$scratch/2-$member"
            diff "$scratch/1-$member.list" "$scratch/2-$member.list" |
                sed -n "s|^[<>]|  $member entry:&|p" || true
            diff "$scratch/1-$member.md5" "$scratch/2-$member.md5" |
                sed -n "s|^[<>]|  $member contents:&|p" || true ;;
    esac
done
# The ar headers themselves (times, owners, modes).
cmp -s <(ar tv "$first") <(ar tv "$second") ||
    diff <(ar tv "$first") <(ar tv "$second") | sed -n 's/^[<>]/  ar header:&/p' || true
exit 1
