# shellcheck shell=bash
# Sourced by the benchmarks, from the project's root: their set-up, the
# calculator's places, and the latency figures.
source scripts/lib/packages.sh
source scripts/lib/x.sh
source scripts/lib/window.sh
root=$(pwd)

# bench_setup: the packages and the build (below), then a clean session in
# $scratch: its own X server, no window manager, fresh home and XDG folders;
# and where the calculator's controls are, in $scratch/places.
bench_setup() {
    hexcalc_ensure_packages build bench
    build_bench
    scratch=$(mktemp -d)
    trap 'stop_x; rm -rf "$scratch"' EXIT
    fresh_login "$scratch"
    start_x
    HEXCALC_GEOMETRY_TOOL=$build/tools/window_geometry load_places || exit 1
    places_text >"$scratch/places"
}

# build_bench: builds the calculator with the project's release flags, the
# window geometry tool and the benchmarks' own programs into $build
# (build-bench unless HEXCALC_BENCH_BUILD names another folder).
build_bench() {
    build=${HEXCALC_BENCH_BUILD:-$root/build-bench}
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" --target hexcalc window_geometry >/dev/null
    cmake -S bench -B "$build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build/bench" >/dev/null
}

# soak_keys [NAME...]: bench/soak's key file: each key's centre ("label x
# y"; all keys, or those named) and the main display's area, from the
# places (scripts/lib/window.sh).
soak_keys() {
    local name x y w h
    if [ $# -eq 0 ]; then
        mapfile -t names < <(place_names '^bt')
        set -- "${names[@]}"
    fi
    for name in "$@"; do
        read -r x y <<<"$(centre "$name")"
        echo "$name $x $y"
    done
    read -r x y w h <<<"$(place edDisplay)"
    echo "display $x $y $w $h"
}

# latency_stats FILE: "count median p99 max" of its "lat MS" lines.
latency_stats() {
    awk '$1 == "lat" { print $2 }' "$1" | sort -n | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        p = int(NR * 0.99); if (p < 1) p = 1
        printf "%d %.2f %.2f %.2f\n", NR, m, v[p], v[NR] }'
}
