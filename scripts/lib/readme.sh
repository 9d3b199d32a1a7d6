# Sourced: the README's own commands, as CI replays them.
readme=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/README.md

# readme_block HEADING: the fenced ```sh block that follows that README
# heading, one command a line, comments dropped.
readme_block() {
    awk -v heading="$1" '
        $0 == heading { in_section = 1; next }
        in_section && /^## / { exit }
        in_section && /^```sh/ { in_block = 1; next }
        in_block && /^```/ { exit }
        in_block { sub(/[[:space:]]+#.*$/, ""); if ($0 !~ /^[[:space:]]*(#|$)/) print }
    ' "$readme"
}

# readme_test_command: the quick start's second command, the one that builds
# and runs every test (./test.sh).
readme_test_command() { readme_block '## Quick start' | sed -n 2p; }
