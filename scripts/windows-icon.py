#!/usr/bin/env python3
"""Packs the window's PNG icons into packaging/icons/kvtdbmanager.ico for the
Windows resource: one image per size, each kept as PNG (Windows Vista and
later, and Wine, read those)."""
import pathlib
import struct

icons = pathlib.Path(__file__).resolve().parent.parent / "packaging" / "icons"
sizes = [16, 24, 32, 48, 64, 128, 256]
images = [(icons / f"kvtdbmanager-{s}.png").read_bytes() for s in sizes]
out = bytearray(struct.pack("<HHH", 0, 1, len(sizes)))
offset = 6 + 16 * len(sizes)
for size, png in zip(sizes, images):
    dim = 0 if size >= 256 else size  # 0 stands for 256
    out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(png), offset)
    offset += len(png)
for png in images:
    out += png
(icons / "kvtdbmanager.ico").write_bytes(bytes(out))
