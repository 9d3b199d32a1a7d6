#!/usr/bin/env bash
# Runs a validator; fails if it fails or prints anything (a warning counts).
set -uo pipefail
output=$("$@" 2>&1)
status=$?
[ -n "$output" ] && printf '%s\n' "$output"
[ $status -eq 0 ] && [ -z "$output" ]
