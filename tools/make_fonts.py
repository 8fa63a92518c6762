#!/usr/bin/python3
"""Fonts of the game, from the npm packages of the two font families.

resources/fonts/Teko-Regular.ttf   Teko 400 (latin), SIL Open Font License 1.1
resources/fonts/Marker Felt.ttf    Permanent Marker 400 (latin), Apache License 2.0
Each licence file is written beside its font.  Nothing is fetched when both fonts and
licences already exist (pass --force to fetch again).
"""
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile

from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONTS = os.path.join(os.path.dirname(HERE), "resources", "fonts")

# (npm package, woff inside the package, font written, licence written)
FAMILIES = [
    ("@fontsource/teko", "files/teko-latin-400-normal.woff",
     "Teko-Regular.ttf", "Teko-Regular.LICENSE.txt"),
    ("@fontsource/permanent-marker", "files/permanent-marker-latin-400-normal.woff",
     "Marker Felt.ttf", "Marker Felt.LICENSE.txt"),
]


def have_all():
    return all(os.path.exists(os.path.join(FONTS, f)) and os.path.exists(os.path.join(FONTS, l))
               for _, _, f, l in FAMILIES)


def fetch():
    os.makedirs(FONTS, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for package, woff, ttf, licence in FAMILIES:
            out = subprocess.run(["npm", "pack", "--silent", package], cwd=tmp, check=True,
                                 capture_output=True, text=True).stdout.strip().splitlines()[-1]
            unpack = os.path.join(tmp, ttf + ".d")
            with tarfile.open(os.path.join(tmp, out)) as tar:
                tar.extractall(unpack)
            src = os.path.join(unpack, "package", woff)
            font = TTFont(src)
            font.flavor = None
            font.save(os.path.join(FONTS, ttf))
            shutil.copyfile(os.path.join(unpack, "package", "LICENSE"),
                            os.path.join(FONTS, licence))
            print("font", ttf, "from", package)


def main():
    if have_all() and "--force" not in sys.argv:
        print("fonts present")
        return
    fetch()


if __name__ == "__main__":
    main()
