#!/usr/bin/env bash
# Debian's reprotest: the package built twice, the second time with its
# variations, and compared.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
hexcalc_ensure_packages build
source scripts/lib/rebuild.sh
rebuild_prepare
packaging/checks/reprotest.sh .
