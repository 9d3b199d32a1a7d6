#!/usr/bin/env python3
"""zip-deflated.py ZIP: no member larger than 4 KiB is stored uncompressed,
and the folders are 755, the files 644 or 755, whatever the packer's umask."""
import stat
import sys
import zipfile

faults = []
with zipfile.ZipFile(sys.argv[1]) as archive:
    members = archive.infolist()
    for member in members:
        mode = member.external_attr >> 16
        wanted = (0o755,) if member.is_dir() else (0o644, 0o755)
        if stat.S_IMODE(mode) not in wanted:
            faults.append(f"{member.filename}: mode {stat.S_IMODE(mode):o}")
        if member.file_size > 4096 and member.compress_type == zipfile.ZIP_STORED:
            faults.append(f"{member.filename}: {member.file_size} bytes stored, not deflated")
packed = sum(m.compress_size for m in members)
whole = sum(m.file_size for m in members)
print(f"{len(members)} members, {whole} bytes deflated to {packed}")
if faults:
    sys.exit("\n".join(faults))
