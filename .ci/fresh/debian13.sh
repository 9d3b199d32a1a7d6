#!/usr/bin/env bash
# Inside a fresh Debian 13 (run by system.sh): the quick start's ./run.sh as
# root, which installs what it needs, then CI's stages with clang-tidy (this
# release's is the newer) and reprotest, and without the Windows build
# (Debian 12 makes that one).
set -euo pipefail
source /src/.ci/fresh/lib.sh
quick_start_commands
harness_install test
start_x
step "quick start as root: ./run.sh"
(cd /src && exit_through_menu ./run.sh)
stop_x
step "CI's stages as root, clang-tidy and reprotest included"
ci_stages clang-tidy reprotest
