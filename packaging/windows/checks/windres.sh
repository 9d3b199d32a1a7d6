#!/usr/bin/env bash
# The Windows resource script, its icon and manifest compile.
set -euo pipefail
cd "$(dirname "$1")"
out=$(mktemp --suffix=.o)
trap 'rm -f "$out"' EXIT
# The host's preprocessor stands in for MinGW's; the script needs no header.
x86_64-w64-mingw32-windres --preprocessor=cpp "$(basename "$1")" -O coff -o "$out"
# Read whole: grep -q would stop reading early and fail the pipe (pipefail).
resources=$(x86_64-w64-mingw32-windres --preprocessor=cpp "$(basename "$1")" -O rc)
grep -q 'Name: "MAINICON"' <<<"$resources"
echo "resources compile, with the icon MAINICON"
