#!/usr/bin/env bash
# Start-up benchmark: hexcalc against a bare Qt Widgets window with the same
# controls. Prints median, minimum and maximum of the time to the first
# mapped window and to its first pixels, and of the resident memory a second
# later, for both, and the ratio ours/bare. Not a test: numbers only.
#   bench/startup.sh [LAUNCHES]     (default 30 of each, interleaved)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
source bench/lib.sh
bench_setup
ours=$build/app/hexcalc
bare=$build/bench/bare_window
watch=$build/bench/xwatch
places_file=$scratch/places

# Idle page cache is evicted within seconds here: read what a launch reads
# right before it, or the first launch would measure the disk.
qt_plugins=$(dirname "$(find /usr/lib -path '*qt6/plugins/platforms/libqxcb.so' | head -n 1)")/..
files_of() {
    { echo "$1"; ldd "$1" | awk '/=>/ {print $3}'; find "$qt_plugins" -name '*.so'
      find /usr/share/fonts /var/cache/fontconfig /etc/fonts -type f; } 2>/dev/null
}
mapfile -t ours_files < <(files_of "$ours")
mapfile -t bare_files < <(files_of "$bare")

results=$scratch/results
: >"$results"
# File > Exit, clicked.
close_ours=menu:$(centre mFile | tr ' ' ,),$(centre mFileExit | tr ' ' ,)
export runs ours bare watch close_ours results places_file
export ours_list=$scratch/ours.files bare_list=$scratch/bare.files
printf '%s\n' "${ours_files[@]}" >"$ours_list"
printf '%s\n' "${bare_files[@]}" >"$bare_list"
dbus-run-session -- bash -c '
    set -euo pipefail
    for i in $(seq "$runs"); do
        xargs -d "\n" cat <"$ours_list" >/dev/null
        echo "ours $("$watch" "$close_ours" "$ours")" >>"$results"
        xargs -d "\n" cat <"$bare_list" >/dev/null
        echo "bare $("$watch" delete "$bare" "$places_file")" >>"$results"
    done' 2>/dev/null

if awk '$6 != 0 {bad=1} END {exit !bad}' "$results"; then
    echo "some launches did not end with exit code 0:" >&2
    grep -v ' 0$' "$results" >&2
fi

stats_of() {  # stats_of WHO COLUMN: median min max
    awk -v who="$1" '$1 == who {print $'"$2"'}' "$results" | sort -n |
        awk '{v[NR] = $1} END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                               printf "%s %s %s", m, v[1], v[NR]}'
}
echo
echo "Start-up, $runs launches each, interleaved ($(nproc) cores, $(uname -m), Qt $(
    dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null | cut -d+ -f1))"
printf '%-22s %22s %22s %8s\n' "" "hexcalc med (min-max)" "bare med (min-max)" "ratio"
for row in "first window mapped, ms:2" "first pixels, ms:3" "RSS after 1 s, KiB:4" \
    "PSS after 1 s, KiB:5"; do
    label=${row%:*} column=${row##*:}
    read -r om omin omax <<<"$(stats_of ours "$column")"
    read -r bm bmin bmax <<<"$(stats_of bare "$column")"
    printf '%-22s %8s (%s-%s) %8s (%s-%s) %8s\n' "$label" "$om" "$omin" "$omax" "$bm" "$bmin" \
        "$bmax" "$(awk -v a="$om" -v b="$bm" 'BEGIN {printf "%.3f", a / b}')"
done
