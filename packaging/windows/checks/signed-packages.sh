#!/usr/bin/env bash
# signed-packages.sh BUILD: the Windows packages signed with a throwaway
# certificate of a test CA made here, into BUILD/signed-packages, and every
# signature verified against that CA (osslsigncode verify): the setup
# program and the MSI, hexcalc.exe in the zip and in the MSI, and, installed
# under Wine, the program and the uninstaller the setup program writes.
# The release's own packages stay unsigned. Needs the Wine prefix, its
# server and an X display (session.sh run).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$(scripts_dir)/lib/cpack.sh"
build=$(cd "${1:?the build folder}" && pwd)
out=$build/signed-packages
ca=$out/test-ca
rm -rf --one-file-system "$out" "$out.cmake"
mkdir -p "$ca"

echo "== a test CA and a code-signing certificate of its own"
# Valid from 2000, so that the signing time (the build's SOURCE_DATE_EPOCH)
# falls within; the keys and the password readable by their owner alone.
(
    umask 077
    cd "$ca"
    then=(faketime '2000-01-01 00:00:00')
    "${then[@]}" openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 36500 \
        -subj '/CN=Hex Calculator test CA' -addext 'basicConstraints=critical,CA:TRUE' \
        -addext 'keyUsage=critical,keyCertSign,cRLSign' 2>/dev/null
    "${then[@]}" openssl req -newkey rsa:2048 -nodes -keyout signer.key -out signer.csr \
        -subj '/CN=Hex Calculator test signer' 2>/dev/null
    printf '%s\n' 'basicConstraints=CA:FALSE' 'keyUsage=critical,digitalSignature' \
        'extendedKeyUsage=codeSigning' >signer.ext
    "${then[@]}" openssl x509 -req -in signer.csr -CA ca.pem -CAkey ca.key -CAcreateserial \
        -days 36500 -extfile signer.ext -out signer.pem 2>/dev/null
    openssl rand -base64 24 >password
    openssl pkcs12 -export -inkey signer.key -in signer.pem -certfile ca.pem -out signer.p12 \
        -passout file:password
)

echo "== the packages, signed"
cpack_config_into "$build" "$out" "$out.cmake" \
    "set(CPACK_HEXCALC_SIGNING_CERTIFICATE \"$ca/signer.p12\")" \
    "set(CPACK_HEXCALC_SIGNING_PASSWORD_FILE \"$ca/password\")"
(cd "$build" && cpack --config "$out.cmake" >/dev/null)
setup=$(one_file "$out"/hexcalc-*-win64.exe)
msi=$(one_file "$out"/hexcalc-*-win64.msi)
zip=$(one_file "$out"/hexcalc-*-win64.zip)

# signed FILE WHAT: FILE's signature verifies against the test CA.
signed() {
    local said
    if said=$(osslsigncode verify -CAfile "$ca/ca.pem" -in "$1" 2>&1) &&
        grep -q 'Signature verification: ok' <<<"$said"; then
        echo "signed: $2"
    else
        fault "$2 is not signed by the test certificate: $(grep -iE 'fail|error|no signature' <<<"$said" | head -3)"
    fi
}
unpacked=$out/unpacked
mkdir -p "$unpacked/zip" "$unpacked/msi"
unzip -q "$zip" -d "$unpacked/zip"
msiextract -C "$unpacked/msi" "$msi" >/dev/null
signed "$setup" "the setup program"
signed "$msi" "the MSI"
signed "$(one_file "$unpacked"/zip/hexcalc-*-win64/hexcalc.exe)" "hexcalc.exe in the zip"
signed "$(find "$unpacked/msi" -name hexcalc.exe | head -n 1)" "hexcalc.exe in the MSI"

echo "== installed from the signed setup program"
user_folder=$(unix_path '%LOCALAPPDATA%')/Programs/Hex\ Calculator
status=0
wine "$setup" /S /CurrentUser || status=$?
[ $status -eq 0 ] || fault "the signed setup program ended with $status"
signed "$user_folder/hexcalc.exe" "the installed hexcalc.exe"
signed "$user_folder/Uninstall.exe" "the uninstaller the setup program wrote"
run_uninstaller HKCU || fault "the removal ended with $?"

echo "== the release's own packages: unsigned"
for file in "$build"/package/hexcalc-*-win64.exe "$build"/package/hexcalc-*-win64.msi; do
    said=$(osslsigncode verify -in "$file" 2>&1 || true)
    grep -qiE 'no signature( found)?$' <<<"$said" || fault "$(basename "$file") has a signature"
done
rm -rf --one-file-system "$unpacked"
end_of_checks "every program, the setup program, its uninstaller and the MSI signed and verified"
