#!/usr/bin/env python3
"""Rewrites a zip so that it holds nothing of the machine that packed it.

    normalise-zip.py ZIP SOURCE_DATE_EPOCH

The members in sorted order (not the order the folder was read in), each
dated SOURCE_DATE_EPOCH, with modes 644 or 755 (dirs 755) and no owner or
extended-time fields, the files deflated at level 9; the contents stay as
they are.
"""
import os
import sys
import time
import zipfile


def normalised(info, date_time):
    out = zipfile.ZipInfo(info.filename, date_time)
    out.create_system = 3  # Unix, for the modes
    # A fresh ZipInfo says "stored": each member's compression is set here.
    out.compress_type = zipfile.ZIP_STORED if info.is_dir() else zipfile.ZIP_DEFLATED
    executable = (info.external_attr >> 16) & 0o111
    if info.is_dir():
        out.external_attr = (0o040755 << 16) | 0x10
    else:
        out.external_attr = (0o100755 if executable else 0o100644) << 16
    return out


def main(path, epoch):
    date_time = time.gmtime(max(int(epoch), 315532800))[:6]  # zip dates start in 1980
    with zipfile.ZipFile(path) as source:
        members = sorted(source.infolist(), key=lambda info: info.filename)
        contents = [(normalised(info, date_time), source.read(info)) for info in members]
    with zipfile.ZipFile(path + ".partial", "w") as target:
        for info, data in contents:
            target.writestr(info, data, compresslevel=9)
    os.replace(path + ".partial", path)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
