# shellcheck shell=bash
# Sourced by the installer checks, run under Wine:
#   fault MESSAGE...          notes a fault, and goes on
#   end_of_checks [MESSAGE]   fails if a fault was noted, else says MESSAGE
#   scripts_dir               the project's scripts folder
#   one_file PATTERN...       the one path the pattern names, or the check ends
#   cpack_value BUILD NAME    a value of BUILD's CPackConfig.cmake
#   unix_path '%VARIABLE%'    a Windows folder of Wine's user, as a path here
#   registry_values KEY       KEY's values, "NAME TYPE VALUE" a line
#   run_uninstaller ROOT      the quiet removal the Apps entry under ROOT names
#   link_target LNK           the program a shortcut starts, as a path here
scripts_dir() { (cd "$(dirname "${BASH_SOURCE[0]}")/../../../scripts" && pwd); }
source "$(scripts_dir)/lib/window.sh"

_faults=0
fault() {
    echo "FAULT: $*"
    _faults=1
}
end_of_checks() {
    [ "$_faults" -eq 0 ] || return 1
    [ -z "${1:-}" ] || echo "$1"
}
one_file() {
    [ $# -eq 1 ] && [ -f "$1" ] || { echo "not one file: $*" >&2; exit 1; }
    echo "$1"
}
cpack_value() {
    sed -n "s/^set($2 \"\(.*\)\")$/\1/p" "$1/CPackConfig.cmake"
}
unix_path() {
    winepath -u "$(wine cmd /c echo "$1" 2>/dev/null | tr -d '\r')" 2>/dev/null
}
registry_values() {
    wine reg query "$1" /reg:64 2>/dev/null | tr -d '\r' |
        sed -nE 's/^ +([A-Za-z]+) +(REG_[A-Z_]+) +(.*)$/\1 \2 \3/p'
}
# run_uninstaller ROOT [ARGUMENT]: the Apps entry's QuietUninstallString
# under ROOT, run exactly as it stands, as a deployment tool runs it (with
# ARGUMENT before its _?=): its exit code. NSIS reads _?= only unquoted,
# blanks and all, which Wine's quoting of an argument with blanks breaks:
# a batch file passes the line as it stands.
run_uninstaller() {
    local command batch=$WINEPREFIX/drive_c/hexcalc-uninstall.bat status=0
    command=$(registry_values "$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Hex Calculator" |
        sed -n 's/^QuietUninstallString REG_SZ //p')
    [ -n "$command" ] || { echo "no QuietUninstallString under $1"; return 1; }
    [ -z "${2:-}" ] || command=${command/" _?="/" $2 _?="}
    printf '@%s\r\n@exit /b %%errorlevel%%\r\n' "$command" >"$batch"
    wine cmd /c 'C:\hexcalc-uninstall.bat' || status=$?
    rm -f "$batch"
    return $status
}

# A shell link holds its target's path in its location part (ANSI) and may
# repeat it in its strings (UTF-16): the first .exe path of either, as Wine
# wrote it, turned into a path here.
link_target() {
    local windows_path
    windows_path=$(python3 - "$1" <<'PYTHON'
import re
import sys

data = open(sys.argv[1], "rb").read()
paths = [m.decode("latin-1") for m in re.findall(rb"[A-Za-z]:\\[^\x00]*?\.exe", data)]
wide = data.decode("utf-16-le", errors="replace") + data[1:].decode("utf-16-le", errors="replace")
paths += re.findall(r"[A-Za-z]:\\[^\x00]*?\.exe", wide)
print(paths[0] if paths else "")
PYTHON
    )
    [ -n "$windows_path" ] || return 1
    winepath -u "$windows_path" 2>/dev/null | tr -d '\r'
}
