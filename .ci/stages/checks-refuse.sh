#!/usr/bin/env bash
# Every check of the package, the Windows build, the tests' tools and the
# scripts' libraries, once against an input it must refuse: its tool
# missing, an empty folder or list, a package with the fault it guards, a
# program that writes the wrong stream or status. The stage fails if any of
# them passes. After debian-package (it reuses the .deb built there) and the
# suite (its build); a new check joins the table below with its bad input.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source scripts/lib/purge.sh
source .ci/lib/systems.sh
harness_install debian_package refusals
deb=$(ls /var/tmp/hexcalc-debian-package/hexcalc_*_"$(dpkg --print-architecture)".deb)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/empty" "$scratch/no-tools"
# A PATH holding only the shell's basics: every other tool is missing.
for tool in bash sh cat sed grep awk dirname basename mktemp rm tr head tail cut sort wc; do
    ln -s "$(command -v "$tool")" "$scratch/no-tools/$tool"
done

# The package stamped with another version.
dpkg-deb -R "$deb" "$scratch/unpacked"
sed -i 's/^Version: .*/Version: 0.0.1/' "$scratch/unpacked/DEBIAN/control"
dpkg-deb -b --root-owner-group "$scratch/unpacked" "$scratch/other-version.deb" >/dev/null

# A stand-in for the program: Qt's noise before its line, or its line on
# the standard output, or the right line with exit code 0.
noisy() {
    printf '#!/bin/sh\n%s\n' "$1" >"$scratch/$2"
    chmod +x "$scratch/$2"
}
noisy 'echo "qt.qpa.xcb: could not connect to display" >&2; echo "hexcalc: no display (DISPLAY=$DISPLAY, WAYLAND_DISPLAY=$WAYLAND_DISPLAY)" >&2; exit 1' qt-first
noisy 'echo "hexcalc: no display (DISPLAY=$DISPLAY, WAYLAND_DISPLAY=$WAYLAND_DISPLAY)"; exit 1' on-stdout
noisy 'echo "hexcalc: no display (DISPLAY=$DISPLAY, WAYLAND_DISPLAY=$WAYLAND_DISPLAY)" >&2; exit 0' status-0
version=$(build_value build VERSION)
app_id=$(build_value build APP_ID)
date=$(build_value build RELEASE_DATE)

# refuses WHAT COMMAND...: COMMAND must fail.
passed=0 refused=0
refuses() {
    local what=$1
    shift
    if "$@" >"$scratch/output" 2>&1; then
        echo "PASSED, but must refuse: $what"
        sed 's/^/    /' "$scratch/output" | tail -n 5
        passed=$((passed + 1))
    else
        echo "refused: $what"
        refused=$((refused + 1))
    fi
}
refuses "release-stamps.sh on a package of another version" \
    packaging/checks/release-stamps.sh "$scratch/other-version.deb" "$version" "$date" "$app_id"
# A build whose compile line lacks the hardening flags (the package's own
# program is hardened: only the table of flags can fail).
mkdir -p "$scratch/unhardened"
printf '[{"command": "c++ -O2 -fPIE -c x.cpp"}]\n' >"$scratch/unhardened/compile_commands.json"
refuses "hardening.sh on a build without the flags" packaging/checks/hardening.sh "$scratch/unhardened" "$deb"
printf '[1/2] c++ -O2 -fPIE -c engine/x.cpp\n[2/2] c++ -pie -o app/hexcalc x.o\n' >"$scratch/unhardened.log"
refuses "hardening.sh on a build log without the flags" packaging/checks/hardening.sh "$scratch/unhardened.log" "$deb"
# A tree whose build a new commit does not re-stamp: git's files are no
# longer among its configure's inputs.
source scripts/lib/rebuild.sh
rebuild_tree . "$scratch/no-restamp"
sed -i '/CMAKE_CONFIGURE_DEPENDS ${_path}/d' "$scratch/no-restamp/cmake/Reproducible.cmake"
refuses "epoch-follows-the-commit.sh on a build a new commit does not re-stamp" \
    packaging/checks/epoch-follows-the-commit.sh "$scratch/no-restamp"
refuses "no-output.sh on a validator that warns" packaging/checks/no-output.sh sh -c 'echo warning'
refuses "no-output.sh on a validator that fails" packaging/checks/no-output.sh false
refuses "validate-metainfo.sh on an empty file" packaging/checks/validate-metainfo.sh /dev/null
refuses "windows-pe.sh on an empty folder" packaging/windows/checks/windows-pe.sh "$scratch/empty"
refuses "windows-pe.sh without objdump" env PATH="$scratch/no-tools" \
    packaging/windows/checks/windows-pe.sh "$scratch/empty"
refuses "no-display.sh on a program whose line follows Qt's" \
    tests/tools/no-display.sh "$scratch/qt-first" "$scratch/empty"
refuses "no-display.sh on a program that says it on stdout" \
    tests/tools/no-display.sh "$scratch/on-stdout" "$scratch/empty"
refuses "no-display.sh on a program that ends with 0" \
    tests/tools/no-display.sh "$scratch/status-0" "$scratch/empty"
# Told that Qt's Wayland platform is there, the check wants the message of a
# display that does not answer, not the one that says to install it.
if ! dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null | grep -q 'install ok installed'; then
    mkdir -p "$scratch/wayland-plugins/platforms"
    touch "$scratch/wayland-plugins/platforms/libqwayland-generic.so"
    refuses "no-display.sh on a program that says qt6-wayland is missing where it is there" \
        tests/tools/no-display.sh build/app/hexcalc "$scratch/wayland-plugins"
fi
refuses "tidy-header-filter.sh on a build folder without headers" \
    tests/tools/tidy-header-filter.sh . "$scratch/empty"
refuses "nothing_left with no file to look for" nothing_left hexcalc
refuses "hexcalc_ensure_packages with a group it does not know" hexcalc_ensure_packages no_such_group
refuses "nothing_left with a file still there" nothing_left hexcalc "$deb"

# Portable zips: one without its README.txt, one holding a DLL.
python3 - "$scratch" "$version" <<'PYTHON'
import sys, zipfile
top = f"hexcalc-{sys.argv[2]}-win64/"
needed = ["hexcalc.exe", "README.txt", "licenses/README.txt", "licenses/hexcalc.txt",
          "licenses/gcc-runtime.txt", "licenses/winpthread.txt",
          "licenses/qt/LICENSES/LGPL-3.0-only.txt"]
for name, members in (("no-readme.zip", [m for m in needed if m != "README.txt"]),
                      ("with-dll.zip", needed + ["Qt6Core.dll"])):
    with zipfile.ZipFile(f"{sys.argv[1]}/{name}", "w") as archive:
        for member in members:
            archive.writestr(top + member, "x")
PYTHON
refuses "zip-contents.sh on a zip without its README.txt" \
    packaging/windows/checks/zip-contents.sh "$scratch/no-readme.zip"
refuses "zip-contents.sh on a zip holding a DLL" packaging/windows/checks/zip-contents.sh "$scratch/with-dll.zip"
refuses "session.sh run without a session" packaging/windows/checks/session.sh run "$scratch/empty" true
refuses "windows-msi.sh on a build folder without packages" \
    packaging/windows/checks/windows-msi.sh "$scratch/empty" "$scratch/none.msi"
refuses "windows-installer.sh on a build folder without packages" \
    packaging/windows/checks/windows-installer.sh "$scratch/empty" "$scratch/none.exe"
refuses "older-packages.sh on a folder that is no build" packaging/windows/checks/older-packages.sh "$scratch/empty"
refuses "gui-on-windows-platform.sh on a folder that is no build" \
    packaging/windows/checks/gui-on-windows-platform.sh "$scratch/empty"
refuses "rebuilds.sh on a build folder without packages" \
    packaging/windows/checks/rebuilds.sh . "$scratch/empty"

printf 'Name: a\nRelease: bookworm\nArchitecture: amd64\nRunner: bwrap\nStage: suite\n' >"$scratch/misspelt"
printf 'Name: a\nRelease: bookworm\nArchitecture: amd64\nRunner: bwrap\n' >"$scratch/no-stages"
refuses "systems_rows on a misspelt field" systems_rows "$scratch/misspelt"
refuses "systems_rows on a system without stages" systems_rows "$scratch/no-stages"

# The shell's lint, on a script with a warning (cd without a way out).
printf '#!/bin/bash\ncd "$1"\necho here\n' >"$scratch/warns.sh"
refuses "the shellcheck stage's lint on a script with a warning" shell_lint "$scratch/warns.sh"

# This table itself: a row whose check passes is counted, and fails the stage.
counted=$(passed=0; refuses "a check that passes" true >/dev/null; echo "$passed")
[ "$counted" -eq 1 ] || { echo "refuses() let a check that passes go uncounted"; exit 1; }

echo "$refused checks refused what they must; $passed passed"
[ $passed -eq 0 ]
