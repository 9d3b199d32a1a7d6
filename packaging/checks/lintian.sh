#!/usr/bin/env bash
# lintian.sh DEB: lintian reports no error and no warning of the package but
# those lintian-tolerated lists, and no program whose libraries the package
# does not declare (undeclared-elf-prerequisites: no Depends).
# Collects every fault before it fails, so no -e.
set -uo pipefail
tolerated=$(dirname "$0")/lintian-tolerated
[ -f "${1:-}" ] || { echo "no package to check: '${1:-}'"; exit 1; }
command -v lintian >/dev/null || { echo "lintian is not installed (package lintian)"; exit 1; }
# lintian ends with 1 when it reports an error, 2 when it could not check.
output=$(lintian --tag-display-limit 0 "$1" 2>&1)
status=$?
output=$(grep -v '^running with root privileges' <<<"$output")
printf '%s\n' "$output"
if [ $status -gt 1 ]; then
    echo "lintian could not check $1 (exit code $status)"
    exit 1
fi

# tolerated TAG REST: a line of the list names TAG and matches REST.
tolerated() {
    local tag pattern
    while read -r tag pattern; do
        [[ -z $tag || $tag == \#* ]] && continue
        # shellcheck disable=SC2053  # the pattern is a pattern
        [[ $1 == "$tag" && $2 == $pattern ]] && return 0
    done <"$tolerated"
    return 1
}

faults=0
while IFS= read -r line; do
    # "W: hexcalc: TAG REST" or "E: hexcalc: TAG REST"
    read -r _ _ tag rest <<<"$line"
    if tolerated "$tag" "$rest"; then
        echo "tolerated: $line"
    else
        echo "not tolerated: $line"
        faults=1
    fi
done < <(grep -E '^[WE]: ' <<<"$output")
if grep -q 'undeclared-elf-prerequisites' <<<"$output"; then
    echo "not tolerated: a program whose libraries the package does not declare"
    faults=1
fi
if [ $status -eq 1 ] && ! grep -qE '^E: ' <<<"$output"; then
    echo "lintian failed (exit code 1) without naming an error"
    faults=1
fi
exit $faults
