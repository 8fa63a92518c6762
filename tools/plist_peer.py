#!/usr/bin/env python3
"""An independent reader and writer of XML property lists (Python's plistlib) for the engine's
plist tests. Values travel as typed JSON so integers, reals and booleans stay apart:
{"s": text}, {"i": integer}, {"r": float.hex() text}, {"b": bool}, {"d": {key: value}},
{"a": [value, ...]}.

  plist_peer.py to-json PLIST         print the property list as typed JSON
  plist_peer.py from-json JSON PLIST  write the typed JSON value as an XML property list
"""
import json
import plistlib
import sys


def to_typed(value):
    if isinstance(value, bool):
        return {"b": value}
    if isinstance(value, int):
        return {"i": value}
    if isinstance(value, float):
        return {"r": value.hex()}
    if isinstance(value, str):
        return {"s": value}
    if isinstance(value, dict):
        return {"d": {key: to_typed(item) for key, item in value.items()}}
    if isinstance(value, list):
        return {"a": [to_typed(item) for item in value]}
    raise ValueError(f"no typed form for {type(value).__name__}")


def from_typed(typed):
    (tag, value), = typed.items()
    if tag == "r":
        return float.fromhex(value)
    if tag == "d":
        return {key: from_typed(item) for key, item in value.items()}
    if tag == "a":
        return [from_typed(item) for item in value]
    return value


def main(argv):
    if len(argv) == 3 and argv[1] == "to-json":
        with open(argv[2], "rb") as f:
            value = plistlib.load(f, fmt=plistlib.FMT_XML)
        json.dump(to_typed(value), sys.stdout)
        return 0
    if len(argv) == 4 and argv[1] == "from-json":
        with open(argv[2], encoding="utf-8") as f:
            value = from_typed(json.load(f))
        with open(argv[3], "wb") as f:
            plistlib.dump(value, f, fmt=plistlib.FMT_XML, sort_keys=True)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
