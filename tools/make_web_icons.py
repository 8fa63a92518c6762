#!/usr/bin/python3
"""Writes the browser build's app icons, web/site/icons/icon-192.png and icon-512.png: the
desktop icon's bat and ball on the rounded navy square, painted at each size."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_kit as k  # noqa: E402
import pictures_ui  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "site", "icons")


def icon(side):
    scale = side / 128
    img = pictures_ui.panel((side, side), radius=int(28 * scale), inset=int(6 * scale))
    art = k.new((200, 200))
    pictures_ui.art_bat_ball(art, (200, 200))
    inner = side - int(16 * scale)
    art = art.crop((40, 0, 200, 160)).resize((inner, inner), k.Image.LANCZOS)
    img.alpha_composite(art, (int(8 * scale), int(10 * scale)))
    return img


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for side in (192, 512):
        icon(side).save(os.path.join(OUT, "icon-%d.png" % side), optimize=True)
