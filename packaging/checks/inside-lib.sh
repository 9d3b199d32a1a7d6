# Sourced by the scripts that debian-system.sh runs inside a fresh system.

export DEBIAN_FRONTEND=noninteractive
inside_started=$SECONDS
step() { printf '%s (%d s)\n' "== $1" $((SECONDS - inside_started)); }

# apt-get install for what the check itself needs (not the project).
harness_install() {
    apt-get update -q >/dev/null
    apt-get install -y -q --no-install-recommends "$@" >/tmp/harness-install.log 2>&1 ||
        { cat /tmp/harness-install.log; return 1; }
}

source /checks/with-x.sh
trap stop_x EXIT

# as_user USER COMMAND: runs COMMAND in USER's login shell setting, in the
# project tree of that user, with the X display.
as_user() {
    local user=$1
    shift
    runuser -u "$user" -- env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="/home/$user" \
        LANG=C.UTF-8 DISPLAY="${DISPLAY:-}" bash -c "cd ~/src && $*"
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

# exit_through_menu COMMAND...: the window appears, File > Exit ends it with 0.
exit_through_menu() {
    timeout 600 /checks/exit-through-menu.sh "$@"
}
