# shellcheck shell=bash
# Sourced: hexcalc_cpu_seconds, the processor time, user and system, of
# every process this shell has waited for (and of theirs, reaped up through
# them), in whole seconds. On few cores a CI run is bound by the sum of it,
# not by any one part's wall time.
hexcalc_clock_ticks=$(getconf CLK_TCK)
hexcalc_cpu_seconds() {
    local stat fields
    stat=$(</proc/$$/stat)
    # After the command's name, in parentheses: fields 16 and 17 of proc(5).
    read -ra fields <<<"${stat##*) }"
    echo $(((fields[13] + fields[14]) / hexcalc_clock_ticks))
}
