# Sourced by the scripts that system.sh runs inside a fresh system, where the
# project's tree is /src.

export DEBIAN_FRONTEND=noninteractive
inside_started=$SECONDS
step() { printf '%s (%d s)\n' "== $1" $((SECONDS - inside_started)); }

source /src/scripts/lib/packages.sh
source /src/scripts/lib/x.sh
trap stop_x EXIT

# harness_install GROUP...: what the check itself needs, without the
# recommended packages that could hide one the project forgot.
harness_install() { hexcalc_install_groups --no-install-recommends "$@"; }

# as_user USER COMMAND: runs COMMAND in USER's login shell setting, in the
# project tree of that user, with the X display.
as_user() {
    local user=$1
    shift
    runuser -u "$user" -- env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="/home/$user" \
        LANG=C.UTF-8 DISPLAY="${DISPLAY:-}" HEXCALC_WINDOW_WAIT="${HEXCALC_WINDOW_WAIT:-}" \
        HEXCALC_GEOMETRY_TOOL="${HEXCALC_GEOMETRY_TOOL:-}" bash -c "cd ~/src && $*"
}

# The fenced ```sh block that follows a README heading, one command a line,
# comments dropped.
readme_block() {
    awk -v heading="$2" '
        $0 == heading { in_section = 1; next }
        in_section && /^## / { exit }
        in_section && /^```sh/ { in_block = 1; next }
        in_block && /^```/ { exit }
        in_block { sub(/[[:space:]]+#.*$/, ""); if ($0 !~ /^[[:space:]]*(#|$)/) print }
    ' "$1"
}

# The README's quick start, checked to be the two commands this replays.
quick_start_commands() {
    local quick
    mapfile -t quick < <(readme_block /src/README.md '## Quick start')
    printf 'quick start: %s\n' "${quick[*]}"
    [ "${quick[*]}" = "./run.sh ./test.sh" ] ||
        { echo "the quick start is no longer ./run.sh and ./test.sh: update this check"; exit 1; }
}

# exit_through_menu COMMAND...: the window appears, File > Exit ends it with
# 0. A command that builds first (./run.sh) has up to 30 minutes.
exit_through_menu() {
    HEXCALC_WINDOW_WAIT=1800 /src/scripts/exit-through-menu.sh "$@"
}

# ci_stages [clang-tidy] [windows]: CI's own stages, as root in /src; the main suite's
# CTest summary goes to /out.
ci_stages() {
    (cd /src && HEXCALC_CI_SUMMARY=/out/ctest-summary.txt bash .ci/run --stages "$@")
}
