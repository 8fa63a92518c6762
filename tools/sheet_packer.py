"""Sprite-sheet packing and the sheet's property list.

A shelf packer: frames sorted by height (tallest first, then by name) fill rows left to right;
each row is as tall as its first frame.  Frames keep a 2-pixel gap so filtering never bleeds
a neighbour in.  The sheet's property list has a dictionary root:
  frames   -> { frame name -> { x, y, width, height } }   (pixels, origin top-left)
  metadata -> { textureFileName, width, height }
"""
import plistlib

from PIL import Image

GAP = 2
MAX_SIDE = 4096


def pack(frames, width):
    """frames: {name: image}. Returns (placements {name: (x, y, w, h)}, used height)."""
    order = sorted(frames, key=lambda n: (-frames[n].size[1], -frames[n].size[0], n))
    placements = {}
    x = y = row_h = 0
    for name in order:
        w, h = frames[name].size
        if w > width:
            raise ValueError("frame %s is wider than the sheet" % name)
        if x + w > width:
            x, y, row_h = 0, y + row_h + GAP, 0
        placements[name] = (x, y, w, h)
        x += w + GAP
        row_h = max(row_h, h)
    return placements, y + row_h


def build_sheet(frames, texture_name):
    """Pack into the narrowest power-of-two width (up to 4096) whose height also fits."""
    widest = max(img.size[0] for img in frames.values())
    width = 256
    while width < widest:
        width *= 2
    while True:
        placements, height = pack(frames, width)
        if height <= width or width == MAX_SIDE:
            break
        width *= 2
    if height > MAX_SIDE:
        raise ValueError("sheet %s needs %d x %d pixels" % (texture_name, width, height))
    height = (height + 3) // 4 * 4
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for name, (x, y, w, h) in placements.items():
        sheet.paste(frames[name].convert("RGBA"), (x, y))
    doc = {
        "frames": {name: {"x": x, "y": y, "width": w, "height": h}
                   for name, (x, y, w, h) in placements.items()},
        "metadata": {"textureFileName": texture_name, "width": width, "height": height},
    }
    return sheet, plistlib.dumps(doc, fmt=plistlib.FMT_XML, sort_keys=True)
