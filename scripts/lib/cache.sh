# shellcheck shell=bash
# Sourced: where CI and the Windows build keep what is costly to make again
# (the bootstrapped systems, Qt for Windows).
#   hexcalc_cache_dir          this machine's: HEXCALC_CACHE names another
#                              folder on the host (an empty one: a cold run)
#   hexcalc_default_cache_dir  the default, always the one inside CI's systems
hexcalc_default_cache_dir() { echo /var/cache/hexcalc; }
hexcalc_cache_dir() { echo "${HEXCALC_CACHE:-$(hexcalc_default_cache_dir)}"; }
