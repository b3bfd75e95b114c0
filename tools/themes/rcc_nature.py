#!/usr/bin/env python3
"""Minimal reader for Qt binary resource files (.rcc), stdlib only.

Used by the "nature" theme scripts to read the lesson word lists that the
Debian package gcompris-qt-data (GPL-3+) ships inside
/usr/share/gcompris-qt/rcc/*.rcc.  Only zlib-compressed or uncompressed
entries are supported (that is what the Debian 12 package contains).
"""
import struct
import sys
import zlib

FLAG_COMPRESSED = 1
FLAG_DIRECTORY = 2
FLAG_ZSTD = 4


def read_rcc(path):
    """Return {resource_path: bytes} for every file in the .rcc archive."""
    with open(path, "rb") as fh:
        blob = fh.read()
    if blob[:4] != b"qres":
        raise ValueError(f"{path}: not a Qt resource file")
    version, tree_off, data_off, names_off = struct.unpack(">IIII", blob[4:20])
    node_size = 14 if version < 2 else 22

    def name_at(offset):
        (length,) = struct.unpack(">H", blob[names_off + offset:names_off + offset + 2])
        start = names_off + offset + 6
        return blob[start:start + 2 * length].decode("utf-16-be")

    out = {}

    def walk(index, prefix):
        base = tree_off + index * node_size
        name_off, flags = struct.unpack(">IH", blob[base:base + 6])
        name = "" if index == 0 else name_at(name_off)
        path_here = f"{prefix}/{name}" if name else prefix
        if flags & FLAG_DIRECTORY:
            count, first = struct.unpack(">II", blob[base + 6:base + 14])
            for child in range(first, first + count):
                walk(child, path_here)
            return
        (doff,) = struct.unpack(">I", blob[base + 10:base + 14])
        start = data_off + doff
        (size,) = struct.unpack(">I", blob[start:start + 4])
        payload = blob[start + 4:start + 4 + size]
        if flags & FLAG_ZSTD:
            return  # not needed, not supported by the stdlib
        if flags & FLAG_COMPRESSED:
            payload = zlib.decompress(payload[4:])
        out[path_here] = payload

    walk(0, "")
    return out


if __name__ == "__main__":
    for p, data in sorted(read_rcc(sys.argv[1]).items()):
        print(len(data), p)
