#!/usr/bin/env bash
# windows-installer.sh BUILD_DIR OLDER_INSTALLER: the build's installer
# (BUILD_DIR/package/*.exe) under Wine, as
# a user and as an administrator deploying it would run it. Needs the Wine
# prefix, its server and an X display (scripts/lib/wine.sh, x.sh).
#   - it declares itself: a version resource, a manifest that asks for no
#     elevation and is DPI-aware;
#   - silent, per user (/CurrentUser: Wine's user is elevated): the files
#     under %LOCALAPPDATA%, one
#     Start-menu entry at the top level, the Uninstall key under HKCU with
#     every value and type; the program starts and ends through File > Exit;
#   - another program's window titled "Hex Calculator" blocks nothing;
#   - while the program runs, an install is refused (exit code 2) and the
#     old files stay; an older version under it is replaced, leaving one
#     entry and none of its files; the same version again repairs;
#   - silent, for all users (/AllUsers, /D=): Program Files' place, HKLM;
#     and silent without a mode, elevated as a deployment tool runs it: the
#     same;
#   - the Apps entry's quiet removal ends once it is done, with its code
#     (2 beside a running copy), the all-users one through elevation;
#   - a downgrade is refused (1638) unless /AllowDowngrade; a copy in the
#     other mode is refused (183);
#   - double-clicked: the window's title, Run on the finish page, the
#     removal from the Apps entry's UninstallString;
#   - each uninstall leaves no file, shortcut, Uninstall key or vendor key.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1 older=$2
installer=$(one_file "$build"/package/hexcalc-*-win64.exe)
vendor=$(cpack_value "$build" CPACK_PACKAGE_VENDOR)
version=$(cpack_value "$build" CPACK_PACKAGE_VERSION)
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Hex Calculator'

echo "== what the installer declares"
manifest=$(wrestool -x --raw -t 24 "$installer" 2>/dev/null | tr -d '\0')
grep -q 'level="asInvoker"' <<<"$manifest" || fault "the manifest does not run as the invoker"
! grep -q 'requireAdministrator\|highestAvailable' <<<"$manifest" ||
    fault "the manifest asks for elevation"
grep -qi '<dpiAware[^>]*>true</dpiAware>' <<<"$manifest" || fault "the manifest is not DPI-aware"
# supported_os FILE: the Windows versions FILE's manifest declares, as GUIDs.
supported_os() {
    wrestool -x --raw -t 24 "$1" 2>/dev/null | tr -d '\0' | grep -o 'supportedOS Id="[^"]*"' |
        sed 's/.*Id="\(.*\)"/\1/' | tr '\n' ' '
}
# Windows 10 and 11 share one entry.
windows_10='{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a} '
[ "$(supported_os "$installer")" = "$windows_10" ] ||
    fault "the installer's manifest declares '$(supported_os "$installer")', not Windows 10 and 11 alone"
version_block=$(wrestool -x --raw -t 16 "$installer" 2>/dev/null | iconv -f UTF-16LE -t UTF-8 2>/dev/null |
    tr -c '[:print:]' '\n' | grep -v '^$' || true)
for field in ProductName ProductVersion FileVersion CompanyName FileDescription OriginalFilename; do
    grep -qx "$field" <<<"$version_block" || fault "no $field in the version resource"
done
[ "$(grep -A1 -x OriginalFilename <<<"$version_block" | tail -n 1)" = "$(basename "$installer")" ] ||
    fault "OriginalFilename is not $(basename "$installer")"
echo "manifest: asInvoker, DPI-aware; version resource: $(grep -A1 -x ProductVersion \
    <<<"$version_block" | tail -n 1)"

# registry ROOT: the Uninstall key's values under ROOT.
registry() { registry_values "$1\\$key"; }
# entry_is ROOT FOLDER VERSION: the key under ROOT says all it should.
entry_is() {
    local root=$1 folder=$2 version=$3 values windows_folder
    values=$(registry "$root")
    windows_folder=$(winepath -w "$folder" 2>/dev/null | tr -d '\r')
    expect() { grep -qxF "$1" <<<"$values" || fault "$root: no '$1' in: ${values//$'\n'/ | }"; }
    expect "DisplayName REG_SZ Hex Calculator"
    expect "DisplayVersion REG_SZ $version"
    expect "Publisher REG_SZ $vendor"
    expect "DisplayIcon REG_SZ $windows_folder\\hexcalc.exe"
    expect "InstallLocation REG_SZ $windows_folder"
    expect "UninstallString REG_SZ \"$windows_folder\\Uninstall.exe\" _?=$windows_folder"
    expect "QuietUninstallString REG_SZ \"$windows_folder\\Uninstall.exe\" /S _?=$windows_folder"
    expect "NoModify REG_DWORD 0x1"
    expect "NoRepair REG_DWORD 0x1"
    grep -qE '^EstimatedSize REG_DWORD 0x[0-9a-f]+$' <<<"$values" || fault "$root: no EstimatedSize DWORD"
    local size kib
    size=$(sed -nE 's/^EstimatedSize REG_DWORD (0x[0-9a-f]+)$/\1/p' <<<"$values")
    kib=$(du -sk --apparent-size "$folder" | cut -f1)
    [ -n "$size" ] && [ $((size)) -gt $((kib / 2)) ] && [ $((size)) -le $((kib * 2)) ] ||
        fault "$root: EstimatedSize $size KiB for $kib KiB installed"
    ! grep -q '^URL' <<<"$values" || fault "$root: a URL value, and no address exists"
    echo "$root entry: ${values//$'\n'/ | }"
}
# nothing_left ROOT FOLDER MENU: after an uninstall.
nothing_left() {
    local root=$1 folder=$2 menu=$3
    [ ! -e "$folder" ] || fault "left in $folder: $(find "$folder" | head -5)"
    [ ! -e "$menu/Hex Calculator.lnk" ] || fault "the Start-menu entry is still there"
    wine reg query "$root\\$key" /reg:64 >/dev/null 2>&1 && fault "the $root Uninstall key is still there"
    wine reg query "$root\\Software\\$vendor" /reg:64 >/dev/null 2>&1 && fault "an empty $root\\Software\\$vendor"
    return 0
}
# Files of another program's: what a user may keep in a folder, and what no
# install, upgrade or removal of ours may touch.
# (README.txt only where no install of ours keeps its own of that name.)
planted=()
plant_foreign_files() {
    local file
    planted=(bin/project/build.cmd licenses/notes.txt)
    [ -e "$1/hexcalc.exe" ] || planted+=(README.txt)
    for file in "${planted[@]}"; do
        mkdir -p "$(dirname "$1/$file")"
        echo "another program's $file" >"$1/$file"
    done
}
foreign_files_survived() {
    local file
    for file in "${planted[@]}"; do
        if [ ! -f "$1/$file" ]; then
            fault "$2 deleted $file"
        elif ! grep -qx "another program's $file" "$1/$file"; then
            fault "$2 changed $file"
        fi
    done
}
# remove_foreign_files FOLDER: the planted files, and the folder once empty.
remove_foreign_files() {
    local file
    for file in "${planted[@]}"; do
        rm -f "$1/$file"
    done
    rmdir "$1/bin/project" "$1/bin" "$1/licenses" 2>/dev/null || true
    rmdir "$1" 2>/dev/null || true
}
# uninstaller_deleted FOLDER: the uninstaller's own file, which a copy of
# it deletes once it has ended, is gone within ten seconds.
uninstaller_deleted() {
    local uninstaller=$1/Uninstall.exe
    gone() { [ ! -e "$uninstaller" ]; }
    wait_until 10 "$uninstaller deleted" gone || fault "$uninstaller stays after the removal"
}
# uninstall ROOT FOLDER [ARGUMENT]: the Apps entry's quiet removal, which
# must end with 0 once it is done: the program and the entry gone then.
uninstall() {
    local status=0
    run_uninstaller "$1" "${3:-}" || status=$?
    [ $status -eq 0 ] || fault "the quiet removal under $1 ended with $status"
    [ ! -e "$2/hexcalc.exe" ] && ! wine reg query "$1\\$key" /reg:64 >/dev/null 2>&1 ||
        fault "the quiet removal under $1 ended before its work was done"
    uninstaller_deleted "$2"
}

user_folder=$(unix_path '%LOCALAPPDATA%')/Programs/Hex\ Calculator
user_menu=$(unix_path '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs
all_folder=$(winepath -u 'C:\Program Files\Hex Calculator' | tr -d '\r')
all_menu=$(unix_path '%ALLUSERSPROFILE%')/Microsoft/Windows/Start\ Menu/Programs

echo "== silent, per user: $user_folder"
status=0
wine "$installer" /S /CurrentUser || status=$?
[ $status -eq 0 ] || fault "the per-user install ended with $status"
[ -f "$user_folder/hexcalc.exe" ] || fault "no hexcalc.exe under %LOCALAPPDATA%\\Programs"
[ -f "$user_folder/licenses/hexcalc.txt" ] || fault "no licenses\\hexcalc.txt"
[ "$(supported_os "$user_folder/hexcalc.exe")" = "$windows_10" ] ||
    fault "hexcalc.exe's manifest declares '$(supported_os "$user_folder/hexcalc.exe")', not Windows 10 and 11 alone"
[ -e "$user_menu/Hex Calculator.lnk" ] || fault "no Start-menu entry at the top level"
target=$(link_target "$user_menu/Hex Calculator.lnk" || true)
[ "$target" = "$user_folder/hexcalc.exe" ] || fault "the Start-menu entry starts '$target'"
links=$(find "$(dirname "$user_menu")" "$(unix_path '%ALLUSERSPROFILE%')" -name '*.lnk' 2>/dev/null |
    grep -i 'calculator\|uninstall' || true)
[ "$links" = "$user_menu/Hex Calculator.lnk" ] || fault "shortcuts: ${links//$'\n'/, }"
entry_is HKCU "$user_folder" "$version"
wine reg query "HKLM\\$key" /reg:64 >/dev/null 2>&1 && fault "a per-user install wrote HKLM"
"$(scripts_dir)/exit-through-menu.sh" wine "$user_folder/hexcalc.exe"

echo "== beside another program's window titled Hex Calculator"
# As Explorer open on the install folder is titled: it must not block.
titled_window=$build/bin/titled_window.exe
[ -f "$titled_window" ] || { echo "no $titled_window: is the build complete?"; exit 1; }
wine "$titled_window" "Hex Calculator" &
titled=$!
wait_seconds=$((60 * ${HEXCALC_TIME_SCALE:-1}))
if timeout "$wait_seconds" xdotool search --sync --onlyvisible --name "$(hexcalc_window_title)" >/dev/null; then
    status=0
    wine "$installer" /S /CurrentUser || status=$?
    [ $status -eq 0 ] ||
        fault "the install beside another program's window titled Hex Calculator ended with $status"
    echo "another program's window of that title: the install ended with $status"
else
    fault "the titled window was not shown within $wait_seconds s"
fi
wine taskkill /f /im titled_window.exe >/dev/null 2>&1 || true
wait "$titled" 2>/dev/null || true
# Gone before the program's own window is looked for by the same title.
timeout "$wait_seconds" sh -c "while xdotool search --onlyvisible --name '$(hexcalc_window_title)' >/dev/null; do sleep 0.2; done" ||
    fault "the titled window is still there"

echo "== an install and an uninstall while the program runs"
touch -d '2001-01-01' "$user_folder/licenses/hexcalc.txt"
before=$(md5sum "$user_folder/hexcalc.exe" "$user_folder/Uninstall.exe")
if ! (
    start_program wine "$user_folder/hexcalc.exe"
    status=0
    wine "$installer" /S /CurrentUser || status=$?
    [ $status -eq 2 ] || fault "the install beside a running copy ended with $status, not 2"
    [ "$(md5sum "$user_folder/hexcalc.exe" "$user_folder/Uninstall.exe")" = "$before" ] ||
        fault "the install beside a running copy changed files"
    [ "$(stat -c %Y "$user_folder/licenses/hexcalc.txt")" = "$(date -d 2001-01-01 +%s)" ] ||
        fault "the install beside a running copy rewrote licenses\\hexcalc.txt"
    status=0
    run_uninstaller HKCU || status=$?
    [ $status -eq 2 ] && [ -f "$user_folder/hexcalc.exe" ] ||
        fault "the uninstall beside a running copy ended with $status"
    end_of_checks || exit 1
    exit_by_menu "both refused with exit code 2, the files untouched"
); then
    fault "beside a running copy (above)"
fi

echo "== the same version again, then an older one under this one"
status=0
wine "$installer" /S /CurrentUser || status=$?
[ $status -eq 0 ] || fault "the same version again ended with $status"
uninstall HKCU "$user_folder"
status=0
wine "$older" /S /CurrentUser || status=$?
[ $status -eq 0 ] || fault "the older installer ended with $status"
grep -qx 'DisplayVersion REG_SZ 0.9.0' <<<"$(registry HKCU)" || fault "the older install is not 0.9.0"
[ -f "$user_folder/older-only.txt" ] || fault "the older install has no older-only.txt"
# Files of the user's own in the folder, where this program keeps its own.
plant_foreign_files "$user_folder"
wine "$installer" /S /CurrentUser
[ ! -e "$user_folder/older-only.txt" ] || fault "the upgrade left the older version's older-only.txt"
foreign_files_survived "$user_folder" "the upgrade"
[ "$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /reg:64 2>/dev/null |
    grep -c 'Hex Calculator')" = 1 ] || fault "more than one Uninstall entry after the upgrade"
grep -qx 'DisplayVersion REG_SZ 0.9.0' <<<"$(registry HKCU)" && fault "the upgrade kept 0.9.0"

echo "== the per-user uninstall"
uninstall HKCU "$user_folder"
foreign_files_survived "$user_folder" "the removal"
remove_foreign_files "$user_folder"
nothing_left HKCU "$user_folder" "$user_menu"

echo "== a folder that holds another program's files is refused, and none of them touched"
tools=$(winepath -u 'C:\Tools' | tr -d '\r')
plant_foreign_files "$tools"
status=0
wine "$installer" /S /CurrentUser '/D=C:\Tools' || status=$?
[ $status -eq 80 ] || fault "the install into a folder of another program's files ended with $status, not 80"
foreign_files_survived "$tools" "the refused install"
[ ! -e "$tools/hexcalc.exe" ] && [ ! -e "$tools/Uninstall.exe" ] || fault "files of ours in C:\\Tools"
wine reg query "HKCU\\$key" /reg:64 >/dev/null 2>&1 && fault "the refused install wrote its Apps entry"
remove_foreign_files "$tools"

echo "== installed elsewhere: an upgrade stays there, another /D= is refused"
# Without blanks: NSIS reads /D= only unquoted, which Wine's quoting breaks.
elsewhere=$(winepath -u 'C:\Elsewhere\HexCalc' | tr -d '\r')
wine "$installer" /S /CurrentUser '/D=C:\Elsewhere\HexCalc'
touch -d '2001-01-01' "$elsewhere/hexcalc.exe"
status=0
wine "$installer" /S /CurrentUser || status=$?
[ $status -eq 0 ] || fault "the upgrade without /D= ended with $status"
[ "$(stat -c %Y "$elsewhere/hexcalc.exe")" != "$(date -d 2001-01-01 +%s)" ] ||
    fault "the upgrade without /D= did not replace the program in its folder"
[ ! -e "$user_folder" ] || fault "the upgrade without /D= installed a second copy in $user_folder"
entry_is HKCU "$elsewhere" "$version"
status=0
wine "$installer" /S /CurrentUser '/D=C:\Other' || status=$?
[ $status -eq 183 ] || fault "an upgrade into another folder ended with $status, not 183"
[ ! -e "$(winepath -u 'C:\Other' | tr -d '\r')" ] || fault "the refused upgrade made C:\\Other"
uninstall HKCU "$elsewhere"
nothing_left HKCU "$elsewhere" "$user_menu"

echo "== a downgrade refused, and made with /AllowDowngrade"
wine "$installer" /S /CurrentUser || fault "the install ended with $?"
status=0
wine "$older" /S /CurrentUser || status=$?
[ $status -eq $((1638 % 256)) ] || fault "the older setup program over this version ended with $status, not 1638"
grep -qx "DisplayVersion REG_SZ $version" <<<"$(registry HKCU)" && [ ! -e "$user_folder/older-only.txt" ] ||
    fault "the refused downgrade changed the install"
status=0
wine "$older" /S /CurrentUser /AllowDowngrade || status=$?
[ $status -eq 0 ] && grep -qx 'DisplayVersion REG_SZ 0.9.0' <<<"$(registry HKCU)" ||
    fault "/AllowDowngrade ended with $status, and left $(registry HKCU | grep DisplayVersion)"

echo "== one copy at a time: for all users beside the user's own copy, refused"
status=0
wine "$installer" /S /AllUsers || status=$?
[ $status -eq 183 ] || fault "the all-users install beside a per-user one ended with $status, not 183"
[ ! -e "$all_folder" ] || fault "the refused all-users install wrote $all_folder"
wine reg query "HKLM\\$key" /reg:64 >/dev/null 2>&1 && fault "the refused all-users install wrote its Apps entry"
uninstall HKCU "$user_folder"
nothing_left HKCU "$user_folder" "$user_menu"

echo "== silent, for all users, into the folder /D= names"
status=0
wine "$installer" /S /AllUsers "/D=$(winepath -w "$all_folder" | tr -d '\r')" || status=$?
[ $status -eq 0 ] || fault "the all-users install ended with $status"
[ -f "$all_folder/hexcalc.exe" ] || fault "no hexcalc.exe under Program Files"
[ -e "$all_menu/Hex Calculator.lnk" ] || fault "no Start-menu entry for all users"
target=$(link_target "$all_menu/Hex Calculator.lnk" || true)
[ "$target" = "$all_folder/hexcalc.exe" ] || fault "the all-users Start-menu entry starts '$target'"
wine reg query "HKCU\\$key" /reg:64 >/dev/null 2>&1 && fault "an all-users install wrote HKCU"
entry_is HKLM "$all_folder" "$version"

echo "== one copy at a time: for the user alone beside the all-users copy, refused"
status=0
wine "$installer" /S /CurrentUser || status=$?
[ $status -eq 183 ] || fault "the per-user install beside an all-users one ended with $status, not 183"
[ ! -e "$user_folder" ] || fault "the refused per-user install wrote $user_folder"

echo "== the all-users removal asks for elevation, and ends with the elevated removal's code"
# Wine's user is always elevated: /AskForElevation takes the way a
# standard user's removal from Settings takes, through the prompt.
if ! (
    start_program wine "$all_folder/hexcalc.exe"
    status=0
    run_uninstaller HKLM /AskForElevation || status=$?
    [ $status -eq 2 ] && [ -f "$all_folder/hexcalc.exe" ] ||
        fault "the elevated removal beside a running copy ended with $status, not 2"
    end_of_checks || exit 1
    exit_by_menu "the elevated removal refused with exit code 2"
); then
    fault "the elevated removal beside a running copy (above)"
fi
uninstall HKLM "$all_folder" /AskForElevation
nothing_left HKLM "$all_folder" "$all_menu"

echo "== silent and elevated, without a mode (a deployment tool): for all users"
status=0
wine "$installer" /S || status=$?
[ $status -eq 0 ] || fault "the elevated silent install ended with $status"
[ -f "$all_folder/hexcalc.exe" ] || fault "elevated and silent, not installed under Program Files"
[ ! -e "$user_folder" ] || fault "elevated and silent, installed for the current user"
entry_is HKLM "$all_folder" "$version"
uninstall HKLM "$all_folder"
nothing_left HKLM "$all_folder" "$all_menu"

echo "== double-clicked: the window's title, Run on the finish page, the removal from Settings"
# through_pages TITLE PID WHAT: Return, the page's default button (Next,
# Install, Finish), on the window of exactly that title, again and again
# until PID has ended (Return does nothing while files are copied); then
# PID's exit code must be 0.
through_pages() {
    local title=$1 pid=$2 what=$3 shown seen=0 deadline=$((SECONDS + wait_seconds)) status=0
    while kill -0 "$pid" 2>/dev/null; do
        if [ $SECONDS -ge $deadline ]; then
            fault "$what did not end within $wait_seconds s; windows: $(xdotool search --onlyvisible \
                --name . getwindowname %@ 2>/dev/null | sed 's/.*/"&"/' | tr '\n' ' ')"
            kill "$pid" 2>/dev/null || true
            break
        fi
        shown=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$shown" ]; then
            seen=1
            xdotool windowfocus --sync "$shown" key Return 2>/dev/null || true
        fi
        sleep 1
    done
    [ $seen -eq 1 ] || fault "$what showed no window titled exactly \"$title\""
    wait "$pid" || status=$?
    [ $status -eq 0 ] || fault "$what ended with $status"
}
wine "$installer" /CurrentUser &
through_pages "Hex Calculator $version Setup" $! "the double-clicked install"
# The finish page's Run, through Explorer: the program's own window.
if timeout "$wait_seconds" xdotool search --sync --onlyvisible --name "$(hexcalc_window_title)" >/dev/null; then
    wine taskkill /im hexcalc.exe >/dev/null 2>&1 || fault "the program the finish page started did not close"
    program_closed() { ! xdotool search --onlyvisible --name "$(hexcalc_window_title)" >/dev/null 2>&1; }
    wait_until 20 "the program closing" program_closed || fault "the program the finish page started stays"
else
    fault "Run on the finish page started no program"
fi
entry_is HKCU "$user_folder" "$version"
batch=$WINEPREFIX/drive_c/hexcalc-uninstall-dialog.bat
printf '@%s\r\n@exit /b %%errorlevel%%\r\n' "$(registry HKCU | sed -n 's/^UninstallString REG_SZ //p')" >"$batch"
wine cmd /c 'C:\hexcalc-uninstall-dialog.bat' &
through_pages "Hex Calculator $version Uninstall" $! "the removal from the Apps entry"
rm -f "$batch"
uninstaller_deleted "$user_folder"
nothing_left HKCU "$user_folder" "$user_menu"

end_of_checks "per user and for all users: installed, refused beside a running copy, another mode's copy and a newer version, upgraded, uninstalled without a trace"

