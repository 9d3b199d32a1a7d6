#!/usr/bin/env bash
# windows-gui.sh EXE: the program is a Windows GUI program, so that starting
# it opens no console window beside the calculator.
set -euo pipefail
subsystem=$(x86_64-w64-mingw32-objdump -p "$1" | awk '$1 == "Subsystem" { $1 = ""; print }')
echo "$(basename "$1"): subsystem$subsystem"
grep -q '(Windows GUI)' <<<"$subsystem"
