#!/usr/bin/env python3
"""Writes a copy of a .deb that differs from it in one entry's mode alone.

    deb-with-mode.py DEB COPY ENTRY MODE      (e.g. ./usr/bin/hexcalc 0700)

For the check of the rebuild check: same-deb.sh must tell the two apart.
"""
import gzip
import sys


def main(source, copy, entry, mode):
    data = open(source, "rb").read()
    at = data.index(b"data.tar.gz")
    size = int(data[at + 48:at + 58])
    tar = bytearray(gzip.decompress(data[at + 60:at + 60 + size]))
    offset = 0
    while tar[offset:offset + 100].strip(b"\0"):
        name = tar[offset:offset + 100].rstrip(b"\0").decode()
        length = int(tar[offset + 124:offset + 136].strip(b"\0 ") or b"0", 8)
        if name == entry:
            tar[offset + 100:offset + 108] = b"%07o\0" % int(mode, 8)
            tar[offset + 148:offset + 156] = b" " * 8  # the checksum counts itself as spaces
            tar[offset + 148:offset + 156] = b"%06o\0 " % sum(tar[offset:offset + 512])
            break
        offset += 512 + (length + 511) // 512 * 512
    else:
        sys.exit(f"no entry {entry} in {source}")
    body = gzip.compress(bytes(tar), mtime=0)
    header = data[at:at + 48] + str(len(body)).encode().ljust(10) + data[at + 58:at + 60]
    with open(copy, "wb") as out:
        out.write(data[:at] + header + body + (b"\n" if len(body) % 2 else b""))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
