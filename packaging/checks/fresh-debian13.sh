#!/usr/bin/env bash
# Inside a fresh Debian 13 (run by debian-system.sh): the quick start as
# root, then CI's own checks, which install what they need themselves.
set -euo pipefail
source /checks/inside-lib.sh
/checks/fresh-quick-start.sh root
step "CI's checks (without the fresh-system and Windows stages)"
cd /src
HEXCALC_CI_SKIP="fresh-systems windows" bash .ci/run
