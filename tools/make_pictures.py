#!/usr/bin/python3
"""Draws every picture of the game, packs the sprite sheets and writes resources/manifest.txt.

  tools/make_pictures.py            everything
  tools/make_pictures.py PATTERN... only the pictures whose names match the shell-style
                                    patterns (files only, sheets untouched), for trying out a
                                    painter; run without patterns before committing

Each picture is painted by the painter registered for its name in one of the pictures_*
modules, at the size given in resource_names.py; files go to resources/<name> (PNG, or JPEG at
quality 85 for .jpg names), frames into the sheet named in the table.  The output depends only
on these scripts and the fonts, so every run gives the same bytes.
"""
import fnmatch
import io
import multiprocessing
import os
import sys

from PIL import Image

import art_kit
import pictures_backgrounds
import pictures_match
import pictures_teams
import pictures_ui
import resource_names as rn
import sheet_packer

RESOURCES = art_kit.RESOURCES

PAINTERS = {}
for module in (pictures_ui, pictures_match, pictures_teams, pictures_backgrounds):
    for name, painter in module.painters().items():
        if name in PAINTERS:
            raise SystemExit("two painters for " + name)
        PAINTERS[name] = painter


def placeholder(name, size):
    img = art_kit.new(size, art_kit.P.navy_light)
    art_kit.label(img, (size[0] / 2, size[1] / 2), name, max(10, min(40, size[1] // 3)),
                  max_width=size[0] - 4)
    return img


def render(name):
    kind, sheet, size = rn.picture_table()[name]
    painter = PAINTERS.get(name)
    img = painter(size) if painter else placeholder(name, size)
    if img.size != tuple(size):
        raise SystemExit("%s painted at %s, expected %s" % (name, img.size, size))
    img = img.convert("RGBA")
    data = io.BytesIO()
    if name.endswith(".jpg"):
        flat = Image.new("RGB", img.size, (0, 0, 0))
        flat.paste(img, mask=img.getchannel("A"))
        flat.save(data, "JPEG", quality=85, optimize=True)
    else:
        img.save(data, "PNG", optimize=True)
    return name, data.getvalue(), img.tobytes(), img.size


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def manifest_lines():
    lines = ["# Every resource the game loads by name: kind <TAB> name <TAB> sprite sheet (or -).",
             "# file: a picture file; frame: a sheet frame (also written as a file);",
             "# both: a picture file and a sheet frame; sheet, sound, font: as named.",
             "# Written by tools/make_pictures.py."]
    for name, kind, sheet, _ in rn.PICTURES:
        lines.append("%s\t%s\t%s" % (kind, name, sheet or "-"))
    for page in rn.SKELETON_PAGES:
        lines.append("file\t%s\t-" % page)
    for sheet in rn.SHEETS:
        lines.append("sheet\t%s.plist\t%s" % (sheet, sheet))
        lines.append("file\t%s.png\t-" % sheet)
    for sound in rn.SOUNDS:
        lines.append("sound\t%s\t-" % sound)
    for f in rn.FONTS:
        lines.append("font\t%s\t-" % f)
    return "\n".join(lines) + "\n"


def main(argv):
    table = rn.picture_table()
    names = [n for n, _, _, _ in rn.PICTURES if not argv or any(fnmatch.fnmatchcase(n, a) for a in argv)]
    if not names:
        raise SystemExit("no picture matches " + " ".join(argv))
    with multiprocessing.Pool() as pool:
        results = pool.map(render, names, chunksize=1)
    frames = {s: {} for s in rn.SHEETS}
    for name, data, raw, size in results:
        write(os.path.join(RESOURCES, name), data)
        kind, sheet, _ = table[name]
        if sheet:
            frames[sheet][name] = Image.frombytes("RGBA", size, raw)
    if argv:
        return
    for sheet in rn.SHEETS:
        texture, plist = sheet_packer.build_sheet(frames[sheet], sheet + ".png")
        data = io.BytesIO()
        texture.save(data, "PNG", optimize=True)
        write(os.path.join(RESOURCES, sheet + ".png"), data.getvalue())
        write(os.path.join(RESOURCES, sheet + ".plist"), plist)
        print("sheet %s: %d frames, %d x %d" % (sheet, len(frames[sheet]), *texture.size))
    write(os.path.join(RESOURCES, "manifest.txt"), manifest_lines().encode())
    missing = [n for n in names if n not in PAINTERS]
    if missing:
        print("placeholders:", len(missing))


if __name__ == "__main__":
    main(sys.argv[1:])
