# Sourced by the benchmarks that drive the calculator through bench/soak.

# latency_stats FILE: "count median p99 max" of its "lat MS" lines.
latency_stats() {
    awk '$1 == "lat" { print $2 }' "$1" | sort -n | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        p = int(NR * 0.99); if (p < 1) p = 1
        printf "%d %.2f %.2f %.2f\n", NR, m, v[p], v[NR] }'
}

# key_places UI_FILE: the keys' centres and the main display's area, in
# logical pixels of the client area (design pixels at 0.8), as soak reads them.
key_places() {
    python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
keys = {f"btN{i}" for i in range(16)} | {"btAdd", "btSubtract", "btMultiply", "btDiv", "btMod",
        "btResult", "btClear", "btMS", "btMR", "btMC"}
s = lambda v: round(int(v) * 0.8)
for w in ET.parse(sys.argv[1]).iter("widget"):
    r = w.find("property[@name='geometry']/rect")
    if r is None:
        continue
    x, y, width, height = (r.find(k).text for k in ("x", "y", "width", "height"))
    name = w.get("name")
    if name in keys:
        print(name, s(x) + s(width) // 2, s(y) + s(height) // 2)
    elif name == "edDisplay":
        print("display", s(x), s(y), s(width), s(height))
PY
}

# build_bench: builds the calculator with the project's release flags and
# the benchmarks' own programs into $build (build-bench unless
# HEXCALC_BENCH_BUILD names another folder).
build_bench() {
    build=${HEXCALC_BENCH_BUILD:-$root/build-bench}
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" --target hexcalc >/dev/null
    cmake -S bench -B "$build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build/bench" >/dev/null
}
