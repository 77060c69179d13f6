#!/usr/bin/env python3
"""Draws the device pictures of data/icones: GIFs through ImageMagick's convert, and the
dance-pad canvas as a Windows metafile written directly. Run from this folder."""
import struct
import subprocess

SIZE = 64


def gif(name, draw):
    """draw: ImageMagick -draw primitives on a 64 x 64 transparent canvas."""
    cmd = ["convert", "-size", f"{SIZE}x{SIZE}", "xc:none", "-strokewidth", "2"]
    for fill, stroke, prim in draw:
        cmd += ["-fill", fill, "-stroke", stroke, "-draw", prim]
    cmd += ["-background", "none", name]
    subprocess.run(cmd, check=True)


def tablet(name, colour):
    gif(name, [
        ("#e9ecef", "#333d47", "roundrectangle 4,10 60,54 6,6"),
        (colour, "#333d47", "rectangle 12,16 52,46"),
        ("none", "#333d47", "line 12,26 52,26"),
        ("none", "#333d47", "line 12,36 52,36"),
        ("none", "#333d47", "line 25,16 25,46"),
        ("none", "#333d47", "line 39,16 39,46"),
        ("#2e9d4f", "#2e9d4f", "circle 54,50 56,50"),
    ])


tablet("tauletazeta.gif", "#efef9c")
tablet("tauletanova.gif", "#9cefef")

gif("genius.gif", [
    ("#dfe3e8", "#333d47", "roundrectangle 6,12 58,52 5,5"),
    ("#ffffff", "#333d47", "rectangle 12,18 52,46"),
    ("#1e88e5", "#1e88e5", "line 20,40 44,22"),
    ("#333d47", "#333d47", "polygon 44,22 50,16 52,18 46,24"),
])

gif("dancepad.gif", [
    ("#efef9c", "#333d47", "rectangle 4,4 60,60"),
    ("#1e88e5", "#333d47", "polygon 32,8 40,18 24,18"),
    ("#1e88e5", "#333d47", "polygon 32,56 40,46 24,46"),
    ("#1e88e5", "#333d47", "polygon 8,32 18,24 18,40"),
    ("#1e88e5", "#333d47", "polygon 56,32 46,24 46,40"),
    ("#d33a2c", "#333d47", "circle 12,12 16,12"),
    ("#d33a2c", "#333d47", "circle 52,12 56,12"),
    ("#d33a2c", "#333d47", "circle 12,52 16,52"),
    ("#d33a2c", "#333d47", "circle 52,52 56,52"),
])

gif("marcam.gif", [
    ("#333d47", "#333d47", "roundrectangle 8,20 48,48 4,4"),
    ("#333d47", "#333d47", "polygon 48,28 58,22 58,46 48,40"),
    ("#9ad0ff", "#ffffff", "circle 28,34 36,34"),
    ("#d33a2c", "#d33a2c", "circle 14,16 17,16"),
])


def wmf_dancepad(name):
    """The dance pad's 3 x 3 grid in 120 x 120 template units, the centre cell left blank."""
    records = []

    def rec(func, *words):
        records.append(struct.pack("<IH", 3 + len(words), func) + struct.pack(f"<{len(words)}H", *words))

    rec(0x020B, 0, 0)          # SetWindowOrg(y, x)
    rec(0x020C, 120, 120)      # SetWindowExt(y, x)
    # CreatePenIndirect: style solid, width 1, colour dark grey (COLORREF as two words)
    rec(0x02FA, 0, 1, 0, 0x3d33, 0x0047)
    rec(0x012D, 0)             # SelectObject(pen)
    # CreateBrushIndirect: solid, pale yellow 239, 239, 156
    rec(0x02FC, 0, 0xEFEF, 0x009C, 0)
    rec(0x012D, 1)             # SelectObject(brush)
    for row in range(3):
        for col in range(3):
            if row == 1 and col == 1:
                continue
            x, y = col * 40, row * 40
            rec(0x041B, y + 39, x + 39, y, x)  # Rectangle(bottom, right, top, left)
    records.append(struct.pack("<IH", 3, 0))  # EOF
    body = b"".join(records)
    max_record = max(len(r) for r in records) // 2
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, (18 + len(body)) // 2, 2, max_record, 0)
    placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, 120, 120, 96, 0)
    checksum = 0
    for (w,) in struct.iter_unpack("<H", placeable[:20]):
        checksum ^= w
    with open(name, "wb") as f:
        f.write(placeable + struct.pack("<H", checksum) + header + body)


wmf_dancepad("f_dancepad.wmf")
