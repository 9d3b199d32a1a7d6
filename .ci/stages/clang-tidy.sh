#!/usr/bin/env bash
# clang-tidy (bugprone, performance, modernize) on our translation units,
# not the generated ones in the build folder; .clang-tidy says which headers
# are ours. After the suite, whose build folder gives the compile commands.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
hexcalc_ensure_packages tidy
clang-tidy --version | grep -i version
run-clang-tidy -quiet -p build "^$(ci_tree)/(?!build)" >build/clang-tidy.log 2>&1 ||
    { cat build/clang-tidy.log; exit 1; }
if grep -E 'warning:|error:' build/clang-tidy.log; then
    exit 1
fi
echo "clang-tidy: no warning"
