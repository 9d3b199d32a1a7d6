#!/usr/bin/env bash
# The shell linted: shellcheck at warning level, following what each file
# sources, on every shell file of the project; a disable comment says why.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
hexcalc_ensure_packages shellcheck
mapfile -t files < <(shell_scripts)
[ ${#files[@]} -gt 0 ] || { echo "no shell file found in $(ci_tree)"; exit 1; }
shellcheck --version | grep '^version'
shell_lint "${files[@]}"
echo "${#files[@]} shell files: no warning"
