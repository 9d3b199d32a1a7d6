#!/usr/bin/env bash
# windows-msi.sh BUILD_DIR OLDER_MSI: the build's Windows Installer package
# (BUILD_DIR/package/*.msi) under Wine, as an administrator deploys it with
# msiexec. Needs the Wine prefix, its server and an X display
# (scripts/lib/wine.sh, x.sh).
#   - silent (/qn): every file of the portable zip under Program Files,
#     one Start-menu entry, the Apps entry with every value; the program
#     starts and ends through File > Exit;
#   - an older version under it is replaced, leaving one entry; a build of
#     the same version with other files replaces it too; a downgrade is
#     refused and changes nothing;
#   - beside the setup program's install of either mode, each refuses the
#     other;
#   - the removal leaves no file, shortcut, key or cached icon;
#   - a folder INSTALLDIR= chose is kept by an upgrade and emptied by the
#     removal; another INSTALLDIR= on an upgrade is refused;
#   - its tables: hexcalc.exe's version, secure properties, short names,
#     no immediate NoImpersonate action;
#   - on Windows 7 it and the setup program refuse.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$1 older=$2
msi=$(one_file "$build"/package/hexcalc-*-win64.msi)
installer=$(one_file "$build"/package/hexcalc-*-win64.exe)
zip=$(one_file "$build"/package/hexcalc-*-win64.zip)
[ -f "$older" ] || { echo "no older MSI: $older"; exit 1; }
vendor=$(cpack_value "$build" CPACK_PACKAGE_VENDOR)
version=$(cpack_value "$build" CPACK_PACKAGE_VERSION)
uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
folder=$(winepath -u 'C:\Program Files\Hex Calculator' | tr -d '\r')

# msiexec ARGUMENT...: its exit code, whatever it is; Windows Installer's
# log of it in msiexec_log, whose end a fault shows (msiexec_log_end).
msiexec_log=$WINEPREFIX/drive_c/hexcalc-msiexec.log
msiexec() {
    local status=0
    rm -f "$msiexec_log"
    wine msiexec "$@" /l*v 'C:\hexcalc-msiexec.log' || status=$?
    return $status
}
msiexec_log_end() {
    echo "the end of Windows Installer's log:"
    tr -d '\r' <"$msiexec_log" 2>/dev/null | tail -n 15 || echo "(no log)"
}
# msi STATUS ARGUMENT...: msiexec, which must end with STATUS (a Windows
# exit code), else a fault says so, with the log's end. Under load in CI,
# Wine's msiexec once ended a removal with 1, a code of no Windows Installer
# error, and the next one worked: that alone is tried once more, saying so.
msi() {
    local expected=$1 status=0
    shift
    msiexec "$@" || status=$?
    if [ $status -eq 1 ] && [ "$expected" -ne 1 ]; then
        echo "msiexec $* ended with 1; once more"
        msiexec_log_end
        status=0
        msiexec "$@" || status=$?
    fi
    if [ $status -ne $((expected % 256)) ]; then
        fault "msiexec $* ended with $status, not $expected"
        msiexec_log_end
    fi
}
# launch_conditions_refused: msiexec_log says the LaunchConditions action
# failed (Windows logs 3, Wine 0; 1 is success).
launch_conditions_refused() {
    tr -d '\r' <"$msiexec_log" 2>/dev/null | grep -E 'LaunchConditions\. Return value [0-9]+\.' |
        grep -qv 'Return value 1\.'
}
# setup ARGUMENT...: the setup program, its exit code. Under load in CI, one
# run just after an msiexec one ended with 1, a code the setup program
# never sets, and the same run here gave its code: that alone is tried
# once more, saying so.
setup() {
    local status=0 errors=$WINEPREFIX/drive_c/hexcalc-setup-errors.log
    WINEDEBUG=err+all wine "$installer" "$@" 2>"$errors" || status=$?
    if [ $status -eq 1 ]; then
        echo "the setup program $* ended with 1; Wine's errors then:"
        tail -n 20 "$errors"
        echo "once more"
        status=0
        wine "$installer" "$@" || status=$?
    fi
    return $status
}
# product_code MSI: its ProductCode property.
product_code() {
    msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'
}
# entries: the Apps entries named Hex Calculator under HKLM, a key a line.
entries() {
    wine reg query "$uninstall_keys" /s /reg:64 2>/dev/null | tr -d '\r' |
        awk '/^HKEY.*\\\{[0-9A-F-]+\}$/ { key = $0; next } /^HKEY/ { key = "" }
             key != "" && /^ +DisplayName +REG_SZ +Hex Calculator$/ { print key }'
}
# Wine hands the Unix side only the low 8 bits of a Windows exit code.
ERROR_INSTALL_FAILURE=$((1603 % 256))
ERROR_PRODUCT_VERSION=$((1638 % 256))
# installed_is VERSION: one entry, of that version.
installed_is() {
    local found
    found=$(entries)
    [ "$(grep -c . <<<"$found")" = 1 ] || { fault "entries: ${found//$'\n'/, }"; return; }
    grep -qxF "DisplayVersion REG_SZ $1" <<<"$(registry_values "$found")" ||
        fault "the entry is not of $1: $(registry_values "$found" | grep DisplayVersion)"
}
# start_menu_entries: the Start-menu entries named Hex Calculator, a path a
# line. Wine gives ProgramMenuFolder the user's menu even for a per-machine
# install (Windows gives the all-users one): both are looked in.
start_menu_entries() {
    find "$(unix_path '%APPDATA%')/Microsoft/Windows/Start Menu" \
        "$(unix_path '%ALLUSERSPROFILE%')/Microsoft/Windows/Start Menu" -iname '*.lnk' 2>/dev/null |
        grep -i 'hex calculator' || true
}

code=$(product_code "$msi")
[[ $code =~ ^\{[0-9A-F-]{36}\}$ ]] || { echo "no product code in $msi: '$code'"; exit 1; }

echo "== what the package declares"
summary=$(msiinfo suminfo "$msi")
grep -qx 'Template: x64;1033' <<<"$summary" || fault "not a 64-bit package: $(grep Template <<<"$summary")"
grep -qx 'Subject: Hex Calculator' <<<"$summary" || fault "summary: $(grep Subject <<<"$summary")"
package_code=$(sed -n 's/^Revision number (UUID): //p' <<<"$summary")
[ "$package_code" != "$code" ] || fault "the package code is the product code"
echo "product code $code, package code $package_code"
table() { msiinfo export "$msi" "$1" | tr -d '\r' | tail -n +4; }
# The program's version, as its own version resource says it (the zip's copy).
unpacked=$(mktemp -d)
unzip -q "$zip" -d "$unpacked"
pe_version=$(wrestool -x --raw -t 16 "$unpacked"/hexcalc-*-win64/hexcalc.exe 2>/dev/null |
    python3 -c 'import struct, sys
data = sys.stdin.buffer.read()
at = data.find(struct.pack("<I", 0xFEEF04BD))
ms, ls = struct.unpack_from("<II", data, at + 8)
print(f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}" if at >= 0 else "")')
rm -rf --one-file-system "$unpacked"
file_row=$(table File | awk -F '\t' '$3 == "hexcalc.exe" || $3 ~ /[|]hexcalc.exe$/')
[ -n "$pe_version" ] && [ "$(cut -f5 <<<"$file_row")" = "$pe_version" ] ||
    fault "the File table gives hexcalc.exe version '$(cut -f5 <<<"$file_row")', its resource '$pe_version'"
# Every property a search sets, and INSTALLDIR, reach the elevated install.
secure=$(table Property | sed -n 's/^SecureCustomProperties\t//p')
for property in INSTALLDIR $(table AppSearch | cut -f1); do
    [[ ";$secure;" == *";$property;"* ]] || fault "$property is not among SecureCustomProperties ($secure)"
done
# Short names where a name is no 8.3 one (ICE03): "SHORT~1.TXT|long name".
short='[A-Za-z0-9_^$~!#%&()@{}`'"'"'-]'
while IFS=$'\t' read -r name; do
    [[ $name =~ ^$short{1,8}(\.$short{1,3})?(\|.+)?$ ]] || fault "no valid short name: '$name'"
done < <(table File | cut -f3; table Directory | cut -f3 | grep -vx '\.\|SourceDir')
# An immediate action cannot be NoImpersonate (ICE68): deferred is 0x400.
while IFS=$'\t' read -r action type _; do
    (( (type & 0x400) == 0 && (type & 0x800) != 0 )) && fault "$action: immediate and NoImpersonate ($type)"
done < <(table CustomAction)
echo "tables: hexcalc.exe $pe_version; secure: $secure; short names and action types as ICE03 and ICE68 ask"

echo "== silent, for all users"
status=0
msiexec /i "$(winepath -w "$msi")" /qn || status=$?
[ $status -eq 0 ] || fault "the install ended with $status"
# The portable zip's files, file for file.
unpacked=$(mktemp -d)
unzip -q "$zip" -d "$unpacked"
expected=$(cd "$unpacked"/hexcalc-*-win64 && find . -type f -exec sha256sum {} + | sort -k2)
rm -rf --one-file-system "$unpacked"
installed=$(cd "$folder" 2>/dev/null && find . -type f -exec sha256sum {} + | sort -k2 || true)
[ -n "$expected" ] || { echo "nothing in $zip"; exit 1; }
[ "$installed" = "$expected" ] ||
    fault "the installed files differ from the build's: $(diff <(echo "$expected") <(echo "$installed") | head -5)"
links=$(start_menu_entries)
[ "$(grep -c . <<<"$links")" = 1 ] && [[ $links == */Programs/Hex\ Calculator.lnk ]] ||
    fault "Start-menu entries: ${links:-none}"
target=$(link_target "$links" || true)
[ "$target" = "$folder/hexcalc.exe" ] || fault "the Start-menu entry starts '$target'"
values=$(registry_values "$uninstall_keys\\$code")
expect() { grep -qxF "$1" <<<"$values" || fault "no '$1' in: ${values//$'\n'/ | }"; }
expect "DisplayName REG_SZ Hex Calculator"
expect "DisplayVersion REG_SZ $version"
expect "Publisher REG_SZ $vendor"
expect "InstallLocation REG_SZ C:\\Program Files\\Hex Calculator\\"
expect "UninstallString REG_EXPAND_SZ MsiExec.exe /X$code"
expect "NoModify REG_DWORD 0x1"
expect "NoRepair REG_DWORD 0x1"
# Windows computes EstimatedSize from the files; Wine writes the package's
# own figure (ARPSIZE) as Size.
kib=$(du -sk --apparent-size "$folder" | cut -f1)
size=$(sed -nE 's/^Size REG_SZ ([0-9]+)$/\1/p' <<<"$values")
[ -n "$size" ] && [ "$size" -gt $((kib / 2)) ] && [ "$size" -le $((kib * 2)) ] ||
    fault "Size '${size}' KiB for $kib KiB installed"
! grep -qE '^(URLInfoAbout|HelpLink|URLUpdateInfo) REG_SZ .' <<<"$values" ||
    fault "an address in the entry, and none exists"
[ -f "$(winepath -u "C:\\windows\\Installer\\$code\\hexcalc.ico" | tr -d '\r')" ] ||
    fault "the entry's icon was not published"
echo "entry: ${values//$'\n'/ | }"
"$(scripts_dir)/exit-through-menu.sh" wine "$folder/hexcalc.exe"

echo "== beside it, the setup program refused, for all users and for the user alone"
user_folder=$(unix_path '%LOCALAPPDATA%')/Programs/Hex\ Calculator
for mode in /AllUsers /CurrentUser; do
    status=0
    setup /S $mode || status=$?
    [ $status -eq $ERROR_PRODUCT_VERSION ] ||
        fault "the setup program ($mode) ended with $status, not 1638 (ERROR_PRODUCT_VERSION)"
done
[ ! -e "$folder/Uninstall.exe" ] || fault "the setup program wrote into the MSI's folder"
[ ! -e "$user_folder" ] || fault "the setup program installed a second copy for the user"

echo "== a downgrade refused, the same version with other files replacing it"
status=0
msiexec /i "$(winepath -w "$older")" /qn || status=$?
[ $status -eq $ERROR_INSTALL_FAILURE ] || fault "the older package over this one ended with $status, not 1603"
installed_is "$version"
# A rebuild of this version with other files, as another build makes it:
# other product and package codes.
rebuilt=$WINEPREFIX/drive_c/hexcalc-rebuilt.msi
cp "$msi" "$rebuilt"
msibuild "$rebuilt" -q "UPDATE \`Property\` SET \`Value\` = '{00000000-0000-4000-8000-000000000001}' WHERE \`Property\` = 'ProductCode'" \
    -s "Hex Calculator" "$vendor" "x64;1033" "{00000000-0000-4000-8000-000000000002}"
msi 0 /i 'C:\hexcalc-rebuilt.msi' /qn
installed_is "$version"
msi 0 /x 'C:\hexcalc-rebuilt.msi' /qn
rm -f "$rebuilt"

echo "== an older version under it, replaced"
msi 0 /i "$(winepath -w "$older")" /qn
installed_is 0.9.0
msi 0 /i "$(winepath -w "$msi")" /qn
installed_is "$version"

echo "== the setup program's install, for all users or for the user alone, refuses the MSI"
msi 0 /x "$(winepath -w "$msi")" /qn
for root in HKLM HKCU; do
    mode=/AllUsers
    [ $root = HKLM ] || mode=/CurrentUser
    setup /S $mode || fault "the setup program ($mode) ended with $?"
    status=0
    msiexec /i "$(winepath -w "$msi")" /qn || status=$?
    [ $status -eq $ERROR_INSTALL_FAILURE ] && [ -z "$(entries)" ] ||
        fault "the MSI beside the setup program ($mode) ended with $status, not 1603: $(entries)"
    run_uninstaller $root || fault "the setup program's removal ($mode) ended with $?"
done

echo "== installed once more, then removed: nothing left"
msi 0 /i "$(winepath -w "$msi")" /qn
msi 0 /x "$(winepath -w "$msi")" /qn
[ ! -e "$folder" ] || fault "left in $folder: $(find "$folder" | head -5)"
[ -z "$(start_menu_entries)" ] || fault "a Start-menu entry is left: $(start_menu_entries)"
[ -z "$(entries)" ] || fault "an Apps entry is left: $(entries)"
wine reg query "HKLM\\Software\\$vendor" /reg:64 >/dev/null 2>&1 && fault "HKLM\\Software\\$vendor is left"
[ ! -e "$(winepath -u "C:\\windows\\Installer\\$code" | tr -d '\r')" ] || fault "the cached icon is left"

echo "== on Windows 7, both installers refuse, and change nothing"
winecfg -v win7 >/dev/null 2>&1
status=0
msiexec /i "$(winepath -w "$msi")" /qn || status=$?
[ $status -eq $ERROR_INSTALL_FAILURE ] || fault "the MSI on Windows 7 ended with $status, not 1603"
launch_conditions_refused ||
    fault "the MSI on Windows 7 was not refused by its launch condition: $(msiexec_log_end)"
status=0
setup /S /CurrentUser || status=$?
[ $status -eq $((1150 % 256)) ] || fault "the setup program on Windows 7 ended with $status, not 1150"
winecfg -v win10 >/dev/null 2>&1
[ ! -e "$folder" ] && [ ! -e "$user_folder" ] && [ -z "$(entries)" ] ||
    fault "an install on Windows 7 left files or an entry"

echo "== into a folder INSTALLDIR= names, kept by an upgrade, removed from there; another INSTALLDIR= refused"
apps_folder=$(winepath -u 'C:\Apps\Hex Calculator' | tr -d '\r')
msi 0 /i "$(winepath -w "$older")" /qn 'INSTALLDIR=C:\Apps\Hex Calculator'
[ -f "$apps_folder/hexcalc.exe" ] || fault "INSTALLDIR= did not choose the folder"
status=0
msiexec /i "$(winepath -w "$msi")" /qn 'INSTALLDIR=C:\Moved\Hex Calculator' || status=$?
[ $status -eq $ERROR_INSTALL_FAILURE ] || fault "an upgrade into another INSTALLDIR= ended with $status, not 1603"
launch_conditions_refused ||
    fault "the upgrade into another INSTALLDIR= was not refused by its launch condition: $(msiexec_log_end)"
[ ! -e "$(winepath -u 'C:\Moved' | tr -d '\r')" ] || fault "the refused upgrade wrote C:\\Moved"
installed_is 0.9.0
msi 0 /i "$(winepath -w "$msi")" /qn
installed_is "$version"
[ -f "$apps_folder/hexcalc.exe" ] && [ ! -e "$folder" ] ||
    fault "the upgrade did not keep the folder INSTALLDIR= chose: $(ls "$apps_folder" "$folder" 2>&1 | tr '\n' ' ')"
# The same folder, as the registry does not write it ("C:\Apps\Hex Calculator\").
msi 0 /i "$(winepath -w "$msi")" /qn 'INSTALLDIR=c:\apps\hex calculator'
installed_is "$version"
[ -f "$apps_folder/hexcalc.exe" ] || fault "the repair naming the folder did not keep it"
msi 0 /x "$(winepath -w "$msi")" /qn
[ ! -e "$apps_folder" ] || fault "left in $apps_folder: $(find "$apps_folder" | head -5)"
[ -z "$(entries)" ] || fault "an Apps entry is left: $(entries)"
wine reg query "HKLM\\Software\\$vendor" /reg:64 >/dev/null 2>&1 && fault "HKLM\\Software\\$vendor is left"

end_of_checks "the MSI installs, upgrades, refuses a downgrade and the setup program's folder, and leaves nothing"
