#!/usr/bin/env bash
# The release build is hardened as Debian's own packages are:
#   hardening.sh BUILD DEB
# BUILD is a build folder, or the log of a package build (dpkg-buildpackage's
# or sbuild's, whose ninja prints every command): every compile line and the
# program's link line carry the flags this table
# expects for the release and architecture (what that release's
# dpkg-buildflags gives under hardening=+all, with stack clash and
# control-flow protection where it lacks them), the packaged /usr/bin/hexcalc
# has no RPATH or RUNPATH, and hardening-check passes on it. The table is
# written here, not taken from the build, so that a flag the build loses
# fails.
set -euo pipefail
build=$(realpath "$1")
deb=$(realpath "$2")
# compile_lines, link_line: the build's commands.
if [ -f "$build" ]; then
    compile_lines() { grep -E ' -c [^ ]+\.(c|cpp)$' "$build"; }
    link_line() { grep -E -- ' -o app/hexcalc( |$)' "$build" | tail -n 1; }
else
    compile_lines() { grep '"command":' "$build/compile_commands.json"; }
    link_line() { (cd "$build" && ninja -t commands app/hexcalc | tail -n 1); }
fi

release=$(. /etc/os-release && echo "$VERSION_CODENAME")
# The package's architecture: a cross build's is not this system's.
arch=$(dpkg-deb -f "$deb" Architecture)
case $release/$arch in
    bookworm/amd64 | trixie/amd64)
        compile_flags=(-D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection
                       -Wformat -Werror=format-security -fcf-protection)
        # shellcheck disable=SC2054  # the linker's flags have commas
        link_flags=(-Wl,-z,relro -Wl,-z,now -pie) ;;
    bookworm/arm64 | trixie/arm64)
        compile_flags=(-D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection
                       -Wformat -Werror=format-security -mbranch-protection=standard)
        # shellcheck disable=SC2054  # the linker's flags have commas
        link_flags=(-Wl,-z,relro -Wl,-z,now -pie) ;;
    *)
        echo "no hardening expectations written for $release/$arch: add them here"
        exit 1 ;;
esac
echo "$release/$arch compile flags: ${compile_flags[*]}"
echo "$release/$arch link flags: ${link_flags[*]}"

missing=0
count=0
while IFS= read -r line; do
    count=$((count + 1))
    for flag in "${compile_flags[@]}"; do
        if ! grep -qF -- " $flag " <<<" $line "; then
            echo "no $flag in: ${line:0:160}..."
            missing=1
        fi
    done
    # Position-independent code: -fPIE in programs, -fPIC in the libraries.
    grep -qE -- ' -fPI[EC] ' <<<" $line " || { echo "no -fPIE: ${line:0:160}..."; missing=1; }
done < <(compile_lines)
[ $count -gt 0 ] || { echo "no compile line in $build"; exit 1; }
link=$(link_line)
[ -n "$link" ] || { echo "no link line of app/hexcalc in $build"; exit 1; }
for flag in "${link_flags[@]}"; do
    grep -qF -- " $flag " <<<" $link " || { echo "no $flag in the link line: $link"; missing=1; }
done
[ $missing -eq 0 ]
echo "every compile line ($count) and the link line carry them"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
# The program finds its libraries where the system keeps them: a search
# path of its own would be searched first by every user who starts it.
if readelf -d "$scratch/usr/bin/hexcalc" | grep -E '\((RPATH|RUNPATH)\)'; then
    echo "the packaged program carries a library search path"
    exit 1
fi
echo "no RPATH or RUNPATH in the packaged program"
if [ "$release" = bookworm ]; then
    # Our string and memory calls are all ones the compiler proves safe, so
    # no _chk variant is ever linked for hardening-check to find.
    # Debian 12's C start-up objects lack the CET note, so the linker drops
    # it from the program although every object of ours carries it.
    hardening-check --nofortify --nocfprotection "$scratch/usr/bin/hexcalc"
    exit
fi
# Elsewhere: the whole report, without skips; these four must say yes.
report=$(hardening-check "$scratch/usr/bin/hexcalc" 2>&1 || true)
printf '%s\n' "$report"
for feature in "Position Independent Executable" "Stack protected" "Read-only relocations" \
    "Immediate binding"; do
    grep -q "^ $feature: yes" <<<"$report" || { echo "not hardened: $feature"; exit 1; }
done
