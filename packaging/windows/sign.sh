#!/usr/bin/env bash
# sign.sh CERTIFICATE PASSWORD_FILE TIMESTAMP_URL EPOCH FILE...: each FILE
# (a program, a library, a setup program or an MSI) Authenticode-signed in
# place with the PKCS#12 CERTIFICATE, whose password osslsigncode reads
# from PASSWORD_FILE (never from the command line, where other users of
# the machine could read it). With a TIMESTAMP_URL (- for none), the time server's
# countersignature keeps the signature valid after the certificate
# expires; without one, the signing time is EPOCH, so that the same files
# and certificate give the same bytes.
set -euo pipefail
[ $# -ge 5 ] || { echo "usage: sign.sh CERTIFICATE PASSWORD_FILE TIMESTAMP_URL EPOCH FILE..." >&2; exit 2; }
certificate=$1 password_file=$2 timestamp=$3 epoch=$4
shift 4
command -v osslsigncode >/dev/null ||
    { echo "cannot sign: osslsigncode is missing (install osslsigncode)" >&2; exit 1; }
for needed in "$certificate" "$password_file"; do
    [ -r "$needed" ] || { echo "cannot sign: cannot read $needed" >&2; exit 1; }
done
if [ "$timestamp" != - ]; then
    when=(-t "$timestamp")
else
    when=(-time "$epoch")
fi
for file in "$@"; do
    signed=$file.signed
    rm -f "$signed"
    if ! osslsigncode sign -pkcs12 "$certificate" -readpass "$password_file" -h sha256 \
        -n "Hex Calculator" "${when[@]}" -in "$file" -out "$signed" >"$signed.log" 2>&1; then
        cat "$signed.log" >&2
        rm -f "$signed" "$signed.log"
        echo "cannot sign $file" >&2
        exit 1
    fi
    rm -f "$signed.log"
    # The signed copy takes the file's place, with the file's mode.
    chmod --reference="$file" "$signed"
    mv -f "$signed" "$file"
done
