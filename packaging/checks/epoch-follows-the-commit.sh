#!/usr/bin/env bash
# epoch-follows-the-commit.sh SOURCE_DIR: in a git clone, the build's time
# is the last commit's, and a new commit re-stamps an existing build folder
# at its next build, without a configure by hand.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/rebuild.sh"
source=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/tree build=$scratch/build
rebuild_tree "$source" "$tree"
rm -rf "$tree/.git"
unset SOURCE_DATE_EPOCH
export GIT_AUTHOR_NAME=check GIT_AUTHOR_EMAIL=check@unset.invalid
export GIT_COMMITTER_NAME=check GIT_COMMITTER_EMAIL=check@unset.invalid
# commit_at TIME: a commit of the tree dated TIME.
commit_at() {
    GIT_AUTHOR_DATE="@$1 +0000" GIT_COMMITTER_DATE="@$1 +0000" \
        git -C "$tree" commit -q --allow-empty -m "at $1"
}
# stamped TIME: the build's commands run with that time.
stamped() { grep -q "SOURCE_DATE_EPOCH=$1 " "$build/build.ninja"; }

git -C "$tree" init -q
git -C "$tree" add -A
commit_at 1700000000
cmake -S "$tree" -B "$build" -G Ninja -DBUILD_TESTING=OFF >"$scratch/log" 2>&1 ||
    { cat "$scratch/log"; exit 1; }
stamped 1700000000 || { echo "the build does not take the commit's time"; exit 1; }
echo "configured: the commit's time"

commit_at 1700086400
cmake --build "$build" --target compressed_docs >"$scratch/log" 2>&1 || { cat "$scratch/log"; exit 1; }
stamped 1700086400 || { echo "a new commit did not re-stamp the build folder"; exit 1; }
echo "after a new commit, the next build: the new commit's time"
