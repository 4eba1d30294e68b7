#!/usr/bin/env python3
"""Write an ink story of a chosen size for timing story-check.

The story is a chain of --scale chapters of 400 scenes each. A scene prints
narration of its own, a line many scenes share (as real stories repeat "The
bell rings."), calls a function now and then, and offers three choices: on to
the next scene, a detour through a stitch, or two scenes ahead. The last
chapter ends the story. Given the same arguments it writes the same text.

With --long-line MB it writes instead a compiled story (JSON) printing one
line of MB megabytes, and with --elements N one whose knot holds N content
elements: the shapes that once took minutes and gigabytes.

Usage: gen-story.py --scale N [-o OUT.ink]
       gen-story.py --long-line MB [-o OUT.json]
       gen-story.py --elements N [-o OUT.json]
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


def long_line(megabytes):
    words = " ".join(f"word{n % 1000}" for n in range(200))
    count = megabytes * 1024 * 1024 // (len(words) + 1)
    text = " ".join([words] * count)
    return ('{"inkVersion":21,"root":[["^' + text + '","\\n","end",["done",{"#n":"g-0"}],null],"done",null],'
            '"listDefs":{}}')


def many_elements(count):
    # Short lines of two elements each ("^text", "\n") in one knot.
    lines = ",".join(f'"^Line {n}.","\\n"' for n in range(count // 2))
    return ('{"inkVersion":21,"root":[[{"->":"bulk"},["done",{"#n":"g-0"}],null],"done",{"bulk":[' + lines +
            ',"end",null]}],"listDefs":{}}')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--long-line", type=int, metavar="MB")
    parser.add_argument("--elements", type=int, metavar="N")
    parser.add_argument("-o", "--output")
    args = parser.parse_args()
    if args.long_line or args.elements:
        write(args.output, long_line(args.long_line) if args.long_line else many_elements(args.elements))
        return
    total = SCENES_PER_CHAPTER * args.scale
    out = [f"// A generated story of {total} scenes for timing story-check.",
           "VAR visits = 0", "", "-> scene_0", ""]
    for n in range(total):
        scene(out, n, total)
    out += ["=== function count_steps(n) ===", "{ n <= 0:", "    ~ return 0", "}", "~ return 1 + count_steps(n - 1)", "",
            "=== ending ===", "The story ends after {visits} scenes.", "-> END", ""]
    write(args.output, "\n".join(out))


def write(path, text):
    if path:
        with open(path, "w") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
