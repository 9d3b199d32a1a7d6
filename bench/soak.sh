#!/usr/bin/env bash
# Long-session benchmark: N clicks (default 20000) on seeded random keys —
# digits, operators, Clear, MS/MR/MC — every message box answered with Return,
# with accessibility off and then on (an AT-SPI bus on the private session
# bus, as a screen reader has it). Prints the heap (RssAnon) and RSS every
# 1000 clicks and the click-to-display time (release to the repainted main
# display; only clicks that change it count). Not a test: numbers only.
#   bench/soak.sh [CLICKS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
clicks=${1:-20000}
seed=${2:-$RANDOM}
source bench/lib.sh
bench_setup
soak_keys >"$scratch/keys"
export soak=$build/bench/soak keys=$scratch/keys clicks seed ours=$build/app/hexcalc

run() {  # run off|on
    dbus-run-session -- bash -c '
        set -euo pipefail
        # until SECONDS COMMAND...: COMMAND succeeds, tried every 50 ms.
        until_true() {
            local deadline=$((SECONDS + $1)); shift
            until "$@"; do [ $SECONDS -lt $deadline ] || return 1; sleep 0.05; done
        }
        if [ "$1" = on ]; then
            /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
            bus_up() {
                dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus \
                    /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
                    string:org.a11y.Bus 2>/dev/null | grep -q true
            }
            until_true 10 bus_up || echo "no AT-SPI bus within 10 s" >&2
            export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
            # Once the calculator has registered on the bus, say so.
            registered() {
                local a11y
                a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus \
                    /org/a11y/bus org.a11y.Bus.GetAddress | tr -d " ")
                apps=$(dbus-send --bus="$a11y" --print-reply --dest=org.a11y.atspi.Registry \
                    /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren \
                    2>&1 | grep -c "object path" || true)
                [ "$apps" -gt 0 ]
            }
            (until_true 30 registered
             echo "registered on the AT-SPI bus: ${apps:-0} application(s)" >&2) &
        fi
        "$soak" "$keys" "$clicks" "$seed" "$ours"' run "$1"
}

summary() {  # summary FILE LABEL
    local count median p99 max
    read -r count median p99 max < <(latency_stats "$1")
    awk -v label="$2" -v count="$count" -v median="$median" -v p99="$p99" -v max="$max" '
        $1 == "mem" { n++; rss[n] = $3; anon[n] = $4; at[n] = $2 }
        $1 == "boxes" { boxes = $2 }
        END {
            base = 1
            for (i = 1; i <= n; i++) if (at[i] == 2000) base = i
            printf "| %s | %d | %d | %d → %d | %d → %d | %+d | %d | %s | %s | %s |\n",
                label, at[n], boxes, rss[1], rss[n], anon[1], anon[n], anon[n] - anon[base],
                count, median, p99, max
        }' "$1"
}

echo "Soak: $clicks clicks, seed $seed ($(nproc) cores, Qt $(
    dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null | cut -d+ -f1))"
for a11y in off on; do
    run "$a11y" >"$scratch/$a11y.txt"
    echo "accessibility $a11y, heap (RssAnon) and RSS every 1000 clicks, KiB:"
    awk '$1 == "mem" { printf "  %6d clicks  RSS %6d  RssAnon %6d\n", $2, $3, $4 }' "$scratch/$a11y.txt"
done
echo
echo "| accessibility | clicks | boxes | RSS, KiB | heap (RssAnon), KiB | heap growth after 2000 clicks, KiB | display updates | median, ms | p99, ms | max, ms |"
echo "|---|---|---|---|---|---|---|---|---|---|"
summary "$scratch/off.txt" off
summary "$scratch/on.txt" on
