#!/usr/bin/env python3
"""Write an ink story of a chosen size for timing story-check.

The story is a chain of --scale chapters of 400 scenes each. A scene prints
narration of its own, a line many scenes share (as real stories repeat "The
bell rings."), calls a function now and then, and offers three choices: on to
the next scene, a detour through a stitch, or two scenes ahead. The last
chapter ends the story. Given the same arguments it writes the same text.

Usage: gen-story.py --scale N [-o OUT.ink]
"""
import argparse
import sys

PLACES = ["yard", "stair", "hall", "garden", "cellar", "tower", "bridge", "library",
          "kitchen", "chapel", "gallery", "attic", "courtyard", "workshop"]
SHARED = ["The bell rings across the yard.", "Somewhere a door closes.",
          "The lamps flicker and steady.", "A cold draught runs along the floor."]
SCENES_PER_CHAPTER = 400


def scene(out, n, total):
    name = f"scene_{n}"
    place = PLACES[n % len(PLACES)]
    nxt = f"scene_{n + 1}" if n + 1 < total else "ending"
    skip = f"scene_{n + 2}" if n + 2 < total else "ending"
    out.append(f"=== {name} ===")
    out.append(f"~ visits = visits + 1")
    for k in range(4):
        out.append(f"In scene {n}, line {k}, the {place} is quiet and the light falls on stone number {n * 7 + k}.")
    out.append(SHARED[n % len(SHARED)])
    if n % 5 == 0:
        out.append(f"You count {{count_steps({n % 9})}} steps to the {place}.")
    out.append(f"* [Walk on from the {place} ({n})]")
    out.append("  You walk on.")
    out.append(f"  -> {nxt}")
    out.append(f"* [Look around the {place} ({n})] -> look")
    out.append(f"+ [Hurry past the {place} ({n})]")
    out.append("  You hurry.")
    out.append(f"  -> {skip}")
    out.append("= look")
    out.append(f"You look around the {place} of scene {n} and see nothing more than the walls.")
    out.append(f"-> {nxt}")
    out.append("")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("-o", "--output")
    args = parser.parse_args()
    total = SCENES_PER_CHAPTER * args.scale
    out = [f"// A generated story of {total} scenes for timing story-check.",
           "VAR visits = 0", "", "-> scene_0", ""]
    for n in range(total):
        scene(out, n, total)
    out += ["=== function count_steps(n) ===", "{ n <= 0:", "    ~ return 0", "}", "~ return 1 + count_steps(n - 1)", "",
            "=== ending ===", "The story ends after {visits} scenes.", "-> END", ""]
    text = "\n".join(out)
    if args.output:
        with open(args.output, "w") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
