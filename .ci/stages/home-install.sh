#!/usr/bin/env bash
# The README's home-folder install and its removal, as an ordinary user
# types them, with the package installed system-wide and a package built in
# between (the Install steps' dpkg-buildpackage line, in the user's tree):
# the removal takes every file of the home install and touches nothing of
# the package's; the installed program is stripped. After install-steps,
# whose user has built the package.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source scripts/lib/purge.sh
mapfile -t home < <(readme_block '## Install' 2)
printf 'home install: %s\n' "${home[@]}"
[ ${#home[@]} -eq 4 ] ||
    { echo "the README's home install is no longer two lines and two of removal: update this check"; exit 1; }
package_line=$(readme_block '## Install' | grep -m 1 'dpkg-buildpackage')
[ -n "$package_line" ] || { echo "the README's Install steps build no package"; exit 1; }
harness_install test harness
ensure_user user
as_user user 'ls ../hexcalc_*.deb >/dev/null' || { echo "the user has built no package: run install-steps first"; exit 1; }

step "the package, installed system-wide"
deb=$(ls /var/tmp/hexcalc-debian-package/hexcalc_*_"$(dpkg --print-architecture)".deb)
hexcalc_apt -- install -y -q "$deb" >/dev/null
mapfile -t package < <(package_files hexcalc)
[ ${#package[@]} -gt 0 ] || { echo "the installed package owns no file"; exit 1; }
sums=$(sha256sum "${package[@]}")

# The folders under ~/.local before: the removal leaves these and no other.
folders() { [ ! -d /home/user/.local ] || find /home/user/.local -type d | sort; }
folders_before=$(folders)

step "\$ ${home[0]}; \$ ${home[1]}"
as_user user "${home[0]} >/dev/null && ${home[1]} >/dev/null"
# The build folder the README's first line names.
home_build=$(sed -n 's/.* -B \([^ ]*\) .*/\1/p' <<<"${home[0]}")
[ -n "$home_build" ] || { echo "the README's home install names no build folder (-B)"; exit 1; }
manifest=/home/user/src/$home_build/install_manifest.txt
mapfile -t installed <"$manifest"
[ ${#installed[@]} -gt 0 ] || { echo "the home install installed nothing"; exit 1; }
faults=0
fault() { echo "FAULT: $*"; faults=1; }
outside=$(grep -v '^/home/user/\.local/' "$manifest" || true)
[ -z "$outside" ] || fault "the home install wrote outside ~/.local: $outside"
program=/home/user/.local/bin/hexcalc
file "$program" | grep -q ', stripped' || fault "the home install's hexcalc is not stripped: $(file -b "$program")"
echo "${#installed[@]} files, hexcalc $(stat -c %s "$program") bytes"

# Without its tests (the README's nocheck form): the suite ran in install-steps.
step "\$ DEB_BUILD_OPTIONS=nocheck $package_line  (in between)"
as_user user "DEB_BUILD_OPTIONS=nocheck $package_line >/dev/null 2>&1"

step "\$ ${home[2]}; \$ ${home[3]}"
as_user user "${home[2]} && ${home[3]}"
for file in "${installed[@]}"; do
    [ ! -e "$file" ] || fault "left behind: $file"
done
left=$(comm -13 <(echo "$folders_before") <(folders))
[ -z "$left" ] || fault "folders left behind: ${left//$'\n'/, }"
sha256sum --quiet -c <<<"$sums" || fault "the package's files changed"
for file in "${package[@]}"; do
    [ -e "$file" ] || fault "the package lost $file"
done
[ $faults -eq 0 ] || exit 1
step "removed all ${#installed[@]} files of the home install and its folders; the package's ${#package[@]} untouched"
hexcalc_apt -- purge -y -q hexcalc >/dev/null
nothing_left hexcalc "${package[@]}"
