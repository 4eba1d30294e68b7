#!/usr/bin/env python3
"""Writes every Moonhollow picture as SVG under assets/.

    python3 tools/artgen/gen.py [--out ASSETS_DIR] [--only KIND ...]

KIND is one of: characters, portraits, backgrounds, ui, cards, hexblast,
decorations, misc.  Output is deterministic: running it twice gives the same
bytes, so a diff shows exactly what a change to the generator did.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backgrounds  # noqa: E402
import characters  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def write(out, rel, text):
    path = os.path.join(out, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def gen_characters(out):
    for name in characters.CAST:
        for mood in characters.MOODS:
            write(out, f"art/characters/{name}/{mood}.svg", characters.stage_picture(name, mood))


def gen_portraits(out):
    for name in characters.CAST:
        for mood in characters.MOODS:
            write(out, f"Characters/{name}/{mood}.svg", characters.portrait(name, mood))


def gen_backgrounds(out):
    for name in backgrounds.ROOMS:
        write(out, f"art/backgrounds/{name}.svg", backgrounds.render(name))
    places = {"size": [backgrounds.W, backgrounds.H],
              "Interior": {k: list(v) for k, v in backgrounds.INTERIOR_PLACES.items()},
              "Exterior": {k: list(v) for k, v in backgrounds.EXTERIOR_PLACES.items()}}
    write(out, "art/backgrounds/MapPlaces.json", json.dumps(places, indent=2) + "\n")


KINDS = {
    "characters": gen_characters,
    "portraits": gen_portraits,
    "backgrounds": gen_backgrounds,
}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--only", nargs="*", choices=sorted(KINDS))
    args = ap.parse_args()
    for kind in args.only or KINDS:
        KINDS[kind](args.out)
        print(f"artgen: wrote {kind}")


if __name__ == "__main__":
    main()
