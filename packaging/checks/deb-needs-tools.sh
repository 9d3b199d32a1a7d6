#!/usr/bin/env bash
# deb-needs-tools.sh BUILD_DIR: cpack -G DEB without `file` and then without
# `dpkg-shlibdeps` on the PATH stops with a message naming the tool and
# writes no package, rather than a package without its Depends.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/cpack.sh"
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
for hidden in file dpkg-shlibdeps; do
    # A PATH of every program there is but the hidden one.
    bin=$scratch/bin-$hidden out=$scratch/out-$hidden
    mkdir -p "$bin" "$out"
    IFS=: read -ra dirs <<<"$PATH"
    for dir in "${dirs[@]}"; do
        for program in "$dir"/*; do
            name=$(basename "$program")
            [ "$name" = "$hidden" ] || [ -e "$bin/$name" ] || [ ! -x "$program" ] ||
                ln -s "$program" "$bin/$name"
        done
    done
    # The build's packaging, writing into a folder of this check's own.
    cpack_config_into "$build" "$out" "$scratch/config-$hidden.cmake"
    status=0
    output=$(PATH=$bin cpack -G DEB --config "$scratch/config-$hidden.cmake" 2>&1) || status=$?
    written=$(find "$out" -name '*.deb')
    if [ $status -eq 0 ] || [ -n "$written" ] ||
        ! grep -q "cannot make the Debian package: '$hidden' is missing" <<<"$output"; then
        printf 'without %s: status %d, wrote [%s]\n%s\n' "$hidden" "$status" "$written" "$output"
        failed=1
    else
        echo "without $hidden: stopped with the message, no package written"
    fi
done
exit $failed
