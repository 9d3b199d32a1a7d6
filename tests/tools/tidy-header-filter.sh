#!/usr/bin/env bash
# tidy-header-filter.sh SOURCE_DIR BUILD_DIR: .clang-tidy's HeaderFilterRegex
# takes every header of ours (so that clang-tidy checks it where it is
# included) and none that the build generates (moc, uic).
set -euo pipefail
source_dir=$(realpath "$1") build_dir=$(realpath "$2")
filter=$(sed -n "s/^HeaderFilterRegex: *'\(.*\)'$/\1/p" "$source_dir/.clang-tidy")
[ -n "$filter" ] || { echo "no HeaderFilterRegex in $source_dir/.clang-tidy"; exit 1; }
echo "HeaderFilterRegex: $filter"

# Ours: the tree's headers outside any build folder (one with a CMake
# cache, whatever its name: build/, debhelper's obj-*, a copy's own) and
# outside hidden ones.
ours=$(find "$source_dir" -mindepth 1 \( -name '.*' -o -type d -exec test -e '{}/CMakeCache.txt' \; \) -prune \
    -o -name '*.h' -print | sort)
generated=$(find "$build_dir" -name '*.h' | sort)
[ -n "$ours" ] || { echo "no header of ours under $source_dir"; exit 1; }
[ -n "$generated" ] || { echo "no generated header under $build_dir: is it built?"; exit 1; }

faults=0
left_out=$(grep -Ev -- "$filter" <<<"$ours" || true)
if [ -n "$left_out" ]; then
    printf 'headers of ours the filter leaves out:\n%s\n' "$left_out"
    faults=1
fi
taken=$(grep -E -- "$filter" <<<"$generated" || true)
if [ -n "$taken" ]; then
    printf 'generated headers the filter takes:\n%s\n' "$taken"
    faults=1
fi
[ $faults -ne 0 ] ||
    echo "all $(wc -l <<<"$ours") headers of ours, none of the $(wc -l <<<"$generated") generated"
exit $faults
