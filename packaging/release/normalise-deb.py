#!/usr/bin/env python3
"""Rewrites a .deb so that it holds nothing of the machine that packed it.

    normalise-deb.py DEB

Two fields of a package that cpack writes follow the packer's system, not
the package's files: the ar member modes (taken from the umask) and the
control file's Installed-Size (the sizes the staging file system reports for
its folders, which differ between ext4 and tmpfs). The modes become 100644;
Installed-Size is computed from data.tar's members as dpkg-gencontrol
computes it: each regular file its size in KiB rounded up, everything else
1. Nothing else changes: data.tar keeps its bytes, control.tar its members,
their order, times and owners.
"""
import gzip
import io
import math
import os
import re
import sys
import tarfile
import zlib

AR_MAGIC = b"!<arch>\n"


def read_ar(data):
    if not data.startswith(AR_MAGIC):
        sys.exit("not an ar archive")
    members, offset = [], len(AR_MAGIC)
    while offset < len(data):
        header = data[offset:offset + 60]
        size = int(header[48:58])
        members.append((header, data[offset + 60:offset + 60 + size]))
        offset += 60 + size + size % 2
    return members


def write_ar(members):
    out = bytearray(AR_MAGIC)
    for header, body in members:
        # Name, time, owner and group as cpack wrote them; mode and size ours.
        out += header[:40] + b"100644".ljust(8) + str(len(body)).encode().ljust(10) + b"`\n"
        out += body + (b"\n" if len(body) % 2 else b"")
    return bytes(out)


def installed_size_kib(data_tar):
    with tarfile.open(fileobj=io.BytesIO(data_tar), mode="r:*") as tar:
        return sum(math.ceil(m.size / 1024) if m.isreg() else 1 for m in tar.getmembers())


def gzip_deterministic(raw):
    # No name and no time in the header, as gzip -n writes it.
    compressor = zlib.compressobj(9, zlib.DEFLATED, -zlib.MAX_WBITS)
    body = compressor.compress(raw) + compressor.flush()
    header = b"\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03"
    trailer = zlib.crc32(raw).to_bytes(4, "little") + (len(raw) & 0xFFFFFFFF).to_bytes(4, "little")
    return header + body + trailer


def with_installed_size(control_tar_gz, kib):
    raw = gzip.decompress(control_tar_gz)
    out = bytearray()
    with tarfile.open(fileobj=io.BytesIO(raw), mode="r:") as tar:
        for member in tar.getmembers():
            content = tar.extractfile(member).read() if member.isreg() else b""
            if member.name in ("./control", "control"):
                content, found = re.subn(rb"^Installed-Size: *\d+$",
                                         b"Installed-Size: %d" % kib, content, flags=re.M)
                if found != 1:
                    sys.exit("the control file has no Installed-Size field")
                member.size = len(content)
            # The members as cpack wrote them (GNU format, no record padding).
            out += member.tobuf(tarfile.GNU_FORMAT, "utf-8", "surrogateescape")
            out += content + b"\0" * (-len(content) % 512)
    out += b"\0" * 1024
    return gzip_deterministic(bytes(out))


def main(path):
    with open(path, "rb") as deb:
        members = read_ar(deb.read())
    names = [header[:16].rstrip().rstrip(b"/") for header, _ in members]
    data = next(body for name, (_, body) in zip(names, members) if name.startswith(b"data.tar"))
    kib = installed_size_kib(data)
    rewritten = []
    for name, (header, body) in zip(names, members):
        if name == b"control.tar.gz":
            body = with_installed_size(body, kib)
        elif name.startswith(b"control.tar"):
            sys.exit(f"{path}: only a gzip control.tar is rewritten, not {name.decode()}")
        rewritten.append((header, body))
    with open(path + ".partial", "wb") as deb:
        deb.write(write_ar(rewritten))
    os.replace(path + ".partial", path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
