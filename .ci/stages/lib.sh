# shellcheck shell=bash
# Sourced by the stages: each runs as root, in a fresh system (.ci/system.sh,
# the tree at /src) or on this machine (.ci/system.sh --here, or the stage
# run by hand), in the tree:
#   ci_tree            the tree's folder, where the stage runs
#   ci_out_dir         where what a stage hands on goes (a system's /out)
#   ci_test_command    the README's test command, as .ci/run handed it
#                      to the system (else as the README writes it)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
# Taken now: BASH_SOURCE may be relative, and a stage may change folder.
ci_tree_dir=$PWD
ci_tree() { echo "$ci_tree_dir"; }
ci_out_dir() {
    local out=${HEXCALC_CI_OUT:-$(ci_tree)/build-ci/out}
    mkdir -p "$out" && echo "$out"
}

export DEBIAN_FRONTEND=noninteractive
stage_started=$SECONDS
step() { printf '%s (%d s, CPU %d s)\n' "== $1" $((SECONDS - stage_started)) "$(hexcalc_cpu_seconds)"; }

source scripts/lib/cpu.sh
source scripts/lib/packages.sh
source scripts/lib/cache.sh
source scripts/lib/readme.sh
source scripts/lib/x.sh
ci_test_command() { echo "${HEXCALC_CI_TEST_COMMAND:-$(readme_test_command)}"; }
trap stop_x EXIT

# harness_install GROUP...: what the check itself needs, without the
# recommended packages that could hide one the project forgot.
harness_install() { hexcalc_ensure_packages --no-install-recommends "$@"; }

# sources: the project's C++ files, from git or, in an exported tree (as in
# a fresh system), from the folders that hold them.
sources() {
    if git rev-parse --git-dir >/dev/null 2>&1; then
        git ls-files '*.cpp' '*.h'
    else
        find engine window app tools tests bench -name '*.cpp' -o -name '*.h' | sort
    fi
}

# shell_scripts: the project's shell files (a bash or sh first line, or a
# name ending in .sh), from git or, in an exported tree, from the folders.
shell_scripts() {
    local file
    {
        if git rev-parse --git-dir >/dev/null 2>&1; then
            git ls-files
        else
            find . -path ./build-ci -prune -o -path './build*' -prune -o -type f -print |
                sed 's|^\./||'
        fi
    } | while IFS= read -r file; do
        [ -f "$file" ] || continue
        if [[ $file == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*\b(ba)?sh\b'; then
            echo "$file"
        fi
    done | sort
}

# shell_lint FILE...: shellcheck at warning level, following what each
# file sources (the shellcheck stage; a planted warning in checks-refuse).
shell_lint() { shellcheck -x -S warning "$@"; }

# ensure_user USER: a user without sudo, with a copy of the tree of their
# own in ~/src, dated now as in a checkout of theirs; made once a system.
ensure_user() {
    local user=$1
    id "$user" >/dev/null 2>&1 && return 0
    useradd --create-home --shell /bin/bash "$user"
    source scripts/lib/rebuild.sh
    rebuild_tree "$(ci_tree)" "/home/$user/src"
    chown -R "$user:$user" "/home/$user/src"
}

# as_user USER COMMAND: runs COMMAND in USER's login shell setting, in the
# project tree of that user, with the X display.
as_user() {
    local user=$1
    shift
    runuser -u "$user" -- env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="/home/$user" \
        LANG=C.UTF-8 DISPLAY="${DISPLAY:-}" HEXCALC_WINDOW_WAIT="${HEXCALC_WINDOW_WAIT:-}" \
        HEXCALC_GEOMETRY_TOOL="${HEXCALC_GEOMETRY_TOOL:-}" bash -c "cd ~/src && $*"
}

# The README's quick start, checked to be the two commands this replays.
quick_start_commands() {
    local quick
    mapfile -t quick < <(readme_block '## Quick start')
    printf 'quick start: %s\n' "${quick[*]}"
    [ "${quick[*]}" = "./run.sh ./test.sh" ] ||
        { echo "the quick start is no longer ./run.sh and ./test.sh: update this check"; exit 1; }
}

# exit_through_menu COMMAND...: the window appears, File > Exit ends it with
# 0. A command that builds first (./run.sh) has up to 30 minutes.
exit_through_menu() {
    HEXCALC_WINDOW_WAIT=1800 "$(ci_tree)/scripts/exit-through-menu.sh" "$@"
}

# suite_summary LOG TITLE: the CTest summary of a suite's log, for the run's
# closing lines, under TITLE.
suite_summary() {
    { echo "$2"; sed -n '/tests passed, /,$p' "$1"; } >"$(ci_out_dir)/ctest-summary.txt"
}

# build_value BUILD NAME: what the build in folder BUILD wrote as
# HEXCALC_BUILD_NAME into its hexcalc-build.sh (VERSION, APP_ID,
# RELEASE_DATE); fails when it wrote none.
build_value() {
    local value
    value=$(sed -n "s/^HEXCALC_BUILD_$2='\(.*\)'$/\1/p" "$1/hexcalc-build.sh")
    [ -n "$value" ] || { echo "no HEXCALC_BUILD_$2 in $1/hexcalc-build.sh" >&2; return 1; }
    echo "$value"
}

# base_tarball RELEASE ARCH: the minimal system CI bootstrapped for RELEASE,
# as .ci/systems hands it in (Takes: base), for a stage that makes a fresh
# system of its own from it (sbuild, autopkgtest, piuparts).
base_tarball() {
    local base
    base=$(ls "$(hexcalc_default_cache_dir)"/debian-"$1"-"$2"-minbase-*.tar 2>/dev/null | tail -n 1)
    [ -n "$base" ] || { echo "no base tarball of $1 in the cache: .ci/systems hands it in (Takes: base)" >&2; return 1; }
    echo "$base"
}

# unshare_mode_ready: what unshare mode (sbuild's, autopkgtest's) needs of
# the system, given only in CI's own system, never on a machine of
# anybody's: the root lines of /etc/subuid and /etc/subgid that map root's
# ids, and a /dev/console for autopkgtest's testbed to bind (nspawn --pipe
# makes none).
unshare_mode_ready() {
    local ids
    for ids in /etc/subuid /etc/subgid; do
        grep -q '^root:' "$ids" 2>/dev/null && continue
        in_ci_system "$ids has no root line, which unshare mode needs" || return 1
        echo 'root:100000:65536' >>"$ids"
    done
    [ -e /dev/console ] || { in_ci_system "no /dev/console" && mknod -m 600 /dev/console c 5 1; }
}

# in_ci_system WHAT: whether this runs in CI's own system; else says WHAT.
in_ci_system() {
    [ "${HEXCALC_CI_OUT:-}" = /out ] && return 0
    echo "$1: not changed outside CI's own system" >&2
    return 1
}
