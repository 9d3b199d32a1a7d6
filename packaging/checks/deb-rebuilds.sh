#!/usr/bin/env bash
# deb-rebuilds.sh BUILD_DIR DEB: cpack -G DEB once more from the same build,
# seconds later, with umask 002 and into another folder, writes the same
# bytes as DEB: no packing time, mode or folder gets into the package.
set -euo pipefail
build=$(realpath "$1")
deb=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
{ cat "$build/CPackConfig.cmake"
  echo "set(CPACK_OUTPUT_FILE_PREFIX \"$scratch/out\")"
  echo "set(CPACK_PACKAGE_DIRECTORY \"$scratch/out\")"; } >"$scratch/config.cmake"
sleep 1  # a later second than the first package's
(umask 002 && cd "$scratch" && cpack -G DEB --config "$scratch/config.cmake" >cpack.log 2>&1) ||
    { cat "$scratch/cpack.log"; exit 1; }
again=$scratch/out/$(basename "$deb")
if ! cmp "$deb" "$again"; then
    echo "the second package differs:"
    ar tv "$deb"
    ar tv "$again"
    exit 1
fi
grep -qF "  $(basename "$deb")" "$scratch/out/SHA256SUMS" ||
    { echo "SHA256SUMS does not list $(basename "$deb")"; exit 1; }
(cd "$scratch/out" && sha256sum -c SHA256SUMS)
echo "packed again, seconds later, with umask 002: the same bytes"
