#!/usr/bin/env bash
# gui-on-windows-platform.sh BUILD: the build's GUI tests (those labelled
# gui, less the glibc-only one) on Qt's windows platform in a Wine virtual
# desktop, and test_window_layout once more at 144 dpi (a scale of 1.5).
# That mode loses the exit code: each test's own totals must show no
# failure and no skip, and as many passes as the same test on offscreen, so
# that a crash cannot pass. Runs in the Windows session (session.sh run).
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../../scripts" && pwd)
source "$scripts/lib/wine.sh"
source "$scripts/lib/x.sh"
build=$(cd "${1:?the build folder}" && pwd)
# shellcheck source=/dev/null  # the build writes it
source "$build/hexcalc-build.sh"
results=$build/windows-platform
rm -rf --one-file-system "$results"
mkdir -p "$results"
# Each test's limit: 12 s natively, grown by Wine's time scale.
test_limit=$((12 * HEXCALC_BUILD_TIME_SCALE))
read -r width height < <(x_screen_size)

mapfile -t gui_tests < <(ctest --test-dir "$build" -L gui -LE glibc --show-only=json-v1 |
    python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    env = [p["value"] for p in test.get("properties", []) if p["name"] == "ENVIRONMENT"]
    env = [e for e in (env[0] if env else []) if not e.startswith("QT_QPA_PLATFORM=")]
    print("\t".join([test["name"], test["command"][1], " ".join(env)]))')
[ ${#gui_tests[@]} -gt 0 ] || { echo "no test is labelled gui"; exit 1; }

totals() { grep -E '^Totals: ' "$1" 2>/dev/null | tail -n 1; }
# on_windows_platform NAME EXE [VAR=VALUE...]: the test on offscreen and then
# on the windows platform (with windows_env too); the second must pass as
# many functions, none failed or skipped.
windows_env=()
on_windows_platform() {
    local test=$1 exe=$2 offscreen windows passed
    shift 2
    env "$@" QT_QPA_PLATFORM=offscreen timeout "$test_limit" "$scripts/wine-run.sh" "$exe" \
        -o "Z:$results/$test.offscreen.txt,txt" >/dev/null 2>&1 || true
    env "$@" "${windows_env[@]}" timeout "$test_limit" "$scripts/wine-run.sh" \
        explorer "/desktop=hexcalc,${width}x$height" "$exe" -o "Z:$results/$test.windows.txt,txt" \
        >/dev/null 2>&1 || true
    offscreen=$(totals "$results/$test.offscreen.txt")
    windows=$(totals "$results/$test.windows.txt")
    printf '%-24s offscreen: %s\n%-24s windows:   %s\n' "$test" "${offscreen:-no totals}" "" \
        "${windows:-no totals}"
    passed=$(sed -E 's/^Totals: ([0-9]+) passed.*/\1/' <<<"$offscreen")
    if ! grep -qE "^Totals: $passed passed, 0 failed, 0 skipped" <<<"$windows" || [ -z "$passed" ]; then
        grep -E '^(FAIL|QFATAL)' -A3 "$results/$test.windows.txt" 2>/dev/null || true
        echo "$test does not pass on the windows platform as on offscreen"
        exit 1
    fi
}
layout_exe=
for entry in "${gui_tests[@]}"; do
    IFS=$'\t' read -r test exe test_env <<<"$entry"
    read -ra test_env <<<"$test_env"
    on_windows_platform "$test" "$exe" "${test_env[@]}"
    [ "$test" != test_window_layout ] || layout_exe=$exe
done

echo "the layout on the windows platform at 144 dpi: a scale of 1.5"
[ -n "$layout_exe" ] || { echo "no test_window_layout among the gui tests"; exit 1; }
wine_set_dpi 144
trap 'wine_set_dpi 96' EXIT
windows_env=(HEXCALC_EXPECTED_SCALE=1.5)  # offscreen keeps its own 96 dpi
on_windows_platform test_window_layout_144dpi "$layout_exe"
