#!/usr/bin/env bash
# windows-pe.sh FOLDER BUILD_FOLDER...: every shipped PE under FOLDER (the
# program and its DLLs) carries the flags the Windows build chose, and none
# holds the path of a build or source folder. Prints each file's flags:
#   every PE    DYNAMIC_BASE, HIGH_ENTROPY_VA, NX_COMPAT
#   hexcalc.exe also TERMINAL_SERVICE_AWARE, the Windows GUI subsystem, the
#               stack protector (its failure routine linked in), and imports
#               of Windows' own DLLs only
# BUILD_FOLDER: folders whose paths must not appear (the build, the source,
# the folder Qt was built in).
# Collects every fault before it fails, so no -e.
set -uo pipefail
folder=$1
shift
command -v x86_64-w64-mingw32-objdump >/dev/null ||
    { echo "x86_64-w64-mingw32-objdump is not installed (package binutils-mingw-w64-x86-64)"; exit 1; }
faults=0 programs=0
# The DLLs every Windows has (the C runtime msvcrt among them); a program's
# import of any other is a file that must ship beside it.
system_dlls='kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|comdlg32|imm32|winmm'
system_dlls+='|uxtheme|dwmapi|version|shlwapi|setupapi|wtsapi32|userenv|netapi32|ws2_32'
system_dlls+='|msvcrt|d2d1|d3d11|d3d9|dxgi|dwrite|dcomp|mpr|authz|crypt32|bcrypt|shcore'
system_dlls+='|api-ms-win-[a-z0-9-]+'
while IFS= read -r -d '' pe; do
    name=${pe#"$folder"/}
    headers=$(x86_64-w64-mingw32-objdump -p "$pe")
    flags=$(sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p' <<<"$headers" |
        grep -v 'DllCharacteristics\|SizeOfStackReserve' | tr -d '\t' | sort | tr '\n' ' ')
    wanted=(DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT)
    extra=''
    if [[ $name == *.exe ]]; then
        programs=$((programs + 1))
        wanted+=(TERMINAL_SERVICE_AWARE)
        grep -q '^Subsystem.*(Windows GUI)' <<<"$headers" || { echo "$name: not a GUI program"; faults=1; }
        # The stack protector's failure routine, linked in from libssp: its
        # message is in the program only when some function is protected
        # (a stripped static program has no symbol or import to show it).
        # (grep reads to the end: with -q, strings would die of SIGPIPE, and
        # pipefail would call that a failure.)
        # A program linked to the runtime DLL imports the routine instead.
        if strings -a "$pe" | grep 'stack smashing detected' >/dev/null ||
            grep -q '__stack_chk_fail' <<<"$headers"; then
            extra=', stack protector'
        else
            echo "$name: no stack protector (no libssp failure routine linked in)"
            faults=1
        fi
        # Windows' own DLLs only: no Qt, no MinGW runtime beside it.
        imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
        [ -n "$imports" ] || { echo "$name: no import table read"; faults=1; }
        foreign=$(grep -viE "^($system_dlls)\.dll$" <<<"$imports" || true)
        if [ -n "$foreign" ]; then
            echo "$name: imports DLLs Windows does not have: ${foreign//$'\n'/, }"
            faults=1
        fi
        extra+=", imports $(wc -l <<<"$imports") system DLLs"
    fi
    for flag in "${wanted[@]}"; do
        grep -qw "$flag" <<<"$flags" || { echo "$name: no $flag"; faults=1; }
    done
    for path in "$@"; do
        # The folder as the start of a path, not as the end of another one
        # (/src is also in "qt6-base/src/...", a mapped path).
        pattern="(^|[^[:alnum:]._+-])$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$path")/"
        found=$(strings -a "$pe" | grep -E -m 1 "$pattern" || true)
        if [ -n "$found" ]; then
            echo "$name: holds the path $path: $found"
            faults=1
        fi
    done
    echo "$name: $flags$extra"
done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0 | sort -z)
if [ $programs -eq 0 ]; then
    echo "no program (.exe) under '$folder' to check"
    faults=1
fi
exit $faults
