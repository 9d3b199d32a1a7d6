# Sourced: where CI and the Windows build keep what is costly to make again
# (the bootstrapped systems, Qt for Windows). HEXCALC_CACHE names another
# folder on the host (an empty one: a cold run); inside CI's systems it is
# always the default.
hexcalc_default_cache=/var/cache/hexcalc
hexcalc_cache=${HEXCALC_CACHE:-$hexcalc_default_cache}
