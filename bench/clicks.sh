#!/usr/bin/env bash
# Click cost: CLICKS clicks (default 300) alternating 5 and Clear, on the
# calculator and on a bare QLineEdit window with the same keys at the same
# places (bench/bare_lineedit.cpp): click-to-display time, median, p99 and
# max, and the program's CPU time per click. Not a test: numbers only.
#   bench/clicks.sh [CLICKS]
set -euo pipefail
cd "$(dirname "$0")/.."
clicks=${1:-300}
source bench/lib.sh
bench_setup
soak_keys btN5 btClear >"$scratch/keys"

echo "Click cost: $clicks clicks alternating 5 and Clear ($(nproc) cores, Qt $(
    dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null | cut -d+ -f1))"
echo "| program | display updates | median, ms | p99, ms | max, ms | CPU per click, ms |"
echo "|---|---|---|---|---|---|"
for program in hexcalc bare_lineedit; do
    binary=$build/app/hexcalc
    arguments=()
    [ "$program" = hexcalc ] || { binary=$build/bench/bare_lineedit; arguments=("$scratch/places"); }
    dbus-run-session -- "$build/bench/soak" "$scratch/keys" "$clicks" 0 "$binary" "${arguments[@]}" \
        >"$scratch/$program.txt" 2>/dev/null
    read -r count median p99 max < <(latency_stats "$scratch/$program.txt")
    cpu=$(awk '$1 == "cpu_per_click" { print $2 }' "$scratch/$program.txt")
    echo "| $program | $count | $median | $p99 | $max | $cpu |"
done
