#!/usr/bin/python3
"""Makes the browser build's site from what emscripten wrote: the resources split into packs
(packs.txt), every file the page fetches named by its content (an update replaces them whole,
and a name once fetched never changes its bytes), the service worker and the web app manifest.

  publish.py EMITTED RESOURCES SITE_SOURCES OUT

EMITTED holds emscripten's index.html, index.js and index.wasm; OUT is made afresh."""

import hashlib
import json
import os
import re
import shutil
import struct
import sys


def content_name(stem, data, suffix):
    return "%s.%s%s" % (stem, hashlib.sha256(data).hexdigest()[:12], suffix)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def pattern(text):
    """A shell-style pattern whose * and ? stay inside one folder; ** takes any path."""
    pieces = ["".join("[^/]*" if c == "*" else "[^/]" if c == "?" else re.escape(c) for c in piece)
              for piece in text.split("**")]
    return re.compile(".*".join(pieces) + r"\Z")


def read_packs(path):
    packs = []
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        name, when, *patterns = line.split()
        if when not in ("start", "menu", "background"):
            sys.exit("%s: %s: 'when' must be start, menu or background" % (path, name))
        packs.append({"name": name, "when": when, "patterns": [pattern(p) for p in patterns], "files": []})
    return packs


def frame_only_pictures(resources):
    """Pictures the game only ever draws as sheet frames (manifest.txt: kind 'frame')."""
    names = set()
    for line in open(os.path.join(resources, "manifest.txt"), encoding="utf-8"):
        fields = line.rstrip("\n").split("\t")
        if len(fields) == 3 and fields[0] == "frame":
            names.add(fields[1])
    return names


def picture_size(data):
    """Width and height from a PNG header or a JPEG start of frame; None for other files."""
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        return struct.unpack(">II", data[16:24])
    if data[:2] == b"\xff\xd8":
        i = 2
        while i + 9 < len(data):
            if data[i] != 0xFF:
                i += 1
                continue
            marker = data[i + 1]
            length = struct.unpack(">H", data[i + 2:i + 4])[0]
            if marker in (0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xC7, 0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF):
                h, w = struct.unpack(">HH", data[i + 5:i + 9])
                return w, h
            i += 2 + length
    return None


def make_packs(resources, packs_file, out):
    packs = read_packs(packs_file)
    skipped = frame_only_pictures(resources)
    for folder, dirs, files in os.walk(resources):
        dirs.sort()
        for f in sorted(files):
            path = os.path.relpath(os.path.join(folder, f), resources).replace(os.sep, "/")
            if path.endswith((".md", ".txt")) or path in skipped:
                continue
            pack = next((p for p in packs if any(r.match(path) for r in p["patterns"])), None)
            if pack is None:
                sys.exit("%s: no pack takes %s" % (packs_file, path))
            pack["files"].append(path)

    listed = []
    for pack in packs:
        blob = bytearray()
        files = []
        for path in pack["files"]:
            data = read(os.path.join(resources, path))
            entry = [path, len(blob), len(data)]
            size = picture_size(data)
            if size:
                entry += list(size)
            files.append(entry)
            blob += data
        name = content_name("packs/" + pack["name"], bytes(blob), ".pack")
        write(os.path.join(out, name), bytes(blob))
        listed.append({"name": pack["name"], "when": pack["when"], "url": name, "bytes": len(blob),
                       "files": files})
    return listed


def publish(emitted, resources, sources, out):
    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(out)
    packs = make_packs(resources, os.path.join(sources, "packs.txt"), out)

    wasm = read(os.path.join(emitted, "index.wasm"))
    wasm_name = content_name("index", wasm, ".wasm")
    write(os.path.join(out, wasm_name), wasm)
    script = read(os.path.join(emitted, "index.js"))
    script_name = content_name("index", script, ".js")
    write(os.path.join(out, script_name), script)
    page_script = read(os.path.join(sources, "page-app.js"))
    page_script_name = content_name("page-app", page_script, ".js")
    write(os.path.join(out, page_script_name), page_script)

    icons = []
    for f in sorted(os.listdir(os.path.join(sources, "icons"))):
        data = read(os.path.join(sources, "icons", f))
        name = content_name("icons/" + os.path.splitext(f)[0], data, ".png")
        write(os.path.join(out, name), data)
        w, h = picture_size(data)
        icons.append({"src": name, "sizes": "%dx%d" % (w, h), "type": "image/png", "purpose": "any"})
    manifest = {
        "name": "Crease",
        "short_name": "Crease",
        "description": "A cricket game: bat by touching as the ball reaches the bat, bowl by stopping the needle.",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "background_color": "#000000",
        "theme_color": "#0b1d3a",
        "icons": icons,
    }
    manifest_bytes = json.dumps(manifest, indent=2).encode()
    manifest_name = content_name("crease", manifest_bytes, ".webmanifest")
    write(os.path.join(out, manifest_name), manifest_bytes)

    build = {"wasm": wasm_name, "packs": packs}
    head = "\n".join([
        '<link rel="manifest" href="%s">' % manifest_name,
        '<link rel="icon" href="%s">' % icons[0]["src"],
        '<meta name="theme-color" content="%s">' % manifest["theme_color"],
        '<script>globalThis.creaseBuild = %s;</script>' % json.dumps(build, separators=(",", ":")),
        '<script defer src="%s"></script>' % page_script_name,
    ]) + "\n"
    page = read(os.path.join(emitted, "index.html")).decode()
    page = page.replace('src="index.js"', 'src="%s"' % script_name)
    page = re.sub(r'<link rel="icon"[^>]*>\n?', "", page)
    page = page.replace("</head>", head + "</head>", 1)

    # Everything the service worker keeps; the page itself under both of its addresses.
    cached = ["./", "index.html", script_name, wasm_name, page_script_name, manifest_name]
    cached += [i["src"] for i in icons] + [p["url"] for p in packs]
    version = hashlib.sha256((page + "\n".join(cached)).encode()).hexdigest()[:12]
    page = page.replace("</head>", '<meta name="crease-version" content="%s">\n</head>' % version, 1)
    write(os.path.join(out, "index.html"), page.encode())
    worker = read(os.path.join(sources, "sw.js")).decode()
    worker = worker.replace("/*VERSION*/", json.dumps(version)).replace("/*FILES*/", json.dumps(cached))
    write(os.path.join(out, "sw.js"), worker.encode())


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    publish(*sys.argv[1:])
