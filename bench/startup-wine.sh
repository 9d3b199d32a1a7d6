#!/usr/bin/env bash
# Start-up under Wine: two Windows builds of the calculator, each from its
# portable zip (say, the self-contained hexcalc.exe against an older folder
# with Qt's DLLs beside it), launched in turn. Prints median, minimum and
# maximum of the time from exec to the first mapped window (bench/xwatch),
# and the ratio. Not a test: numbers only. Wine's own start, the same for
# both, is part of each time; what only a real Windows machine can show is
# in docs/windows.md.
#   bench/startup-wine.sh ZIP_A ZIP_B [LAUNCHES]     (default 20 of each)
set -euo pipefail
cd "$(dirname "$0")/.."
zip_a=$(realpath "$1") zip_b=$(realpath "$2")
runs=${3:-20}
source bench/lib.sh
source scripts/lib/wine.sh
hexcalc_ensure_packages windows
bench_setup
watch=$build/bench/xwatch
wine_environment "$scratch"
start_wineserver
wine_new_prefix
program_of() {  # program_of ZIP NAME: unpacks it, prints its hexcalc.exe
    mkdir -p "$scratch/$2"
    unzip -q "$1" -d "$scratch/$2"
    find "$scratch/$2" -name hexcalc.exe | head -n 1
}
a=$(program_of "$zip_a" a)
b=$(program_of "$zip_b" b)
results=$scratch/results
: >"$results"
# One launch of each first, unmeasured: Wine's own files into the page cache.
"$watch" delete wine "$a" >/dev/null
"$watch" delete wine "$b" >/dev/null
for _ in $(seq "$runs"); do
    echo "a $("$watch" delete wine "$a")" >>"$results"
    echo "b $("$watch" delete wine "$b")" >>"$results"
done
stats_of() {  # stats_of WHO: median min max of the time to the window
    awk -v who="$1" '$1 == who {print $2}' "$results" | sort -n |
        awk '{v[NR] = $1} END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                               printf "%s %s %s", m, v[1], v[NR]}'
}
read -r am amin amax <<<"$(stats_of a)"
read -r bm bmin bmax <<<"$(stats_of b)"
echo
echo "Start-up under $(wine --version), $runs launches each, interleaved ($(nproc) cores)"
printf '%-34s %s ms (%s-%s)\n' "A: $(basename "$zip_a")" "$am" "$amin" "$amax"
printf '%-34s %s ms (%s-%s)\n' "B: $(basename "$zip_b")" "$bm" "$bmin" "$bmax"
echo "first window mapped, A/B: $(awk -v a="$am" -v b="$bm" 'BEGIN {printf "%.3f", a / b}')"
stop_wineserver
