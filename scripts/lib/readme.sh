# shellcheck shell=bash
# Sourced: the README's own commands, as CI replays them.
readme=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/README.md

# markdown_block FILE HEADING [N]: the Nth (first) fenced ```sh block under
# that heading of FILE, one command a line, comments dropped.
markdown_block() {
    awk -v heading="$2" -v wanted="${3:-1}" '
        $0 == heading { in_section = 1; next }
        in_section && /^## / { exit }
        in_section && /^```sh/ { if (++blocks == wanted) in_block = 1; next }
        in_block && /^```/ { exit }
        in_block { sub(/[[:space:]]+#.*$/, ""); if ($0 !~ /^[[:space:]]*(#|$)/) print }
    ' "$1"
}

# readme_block HEADING [N]: markdown_block of the README.
readme_block() { markdown_block "$readme" "$@"; }

# readme_test_command: the quick start's second command, the one that builds
# and runs every test (./test.sh).
readme_test_command() { readme_block '## Quick start' | sed -n 2p; }
