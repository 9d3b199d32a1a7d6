#!/usr/bin/env bash
# clang-format, against .clang-format, on every C++ file of the project.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
hexcalc_ensure_packages format
mapfile -t files < <(sources)
clang-format --version
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} files formatted as .clang-format says"
