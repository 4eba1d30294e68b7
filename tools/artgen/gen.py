#!/usr/bin/env python3
"""Writes every Moonhollow picture as SVG under assets/.

    python3 tools/artgen/gen.py [--out ASSETS_DIR] [--only KIND ...]

KIND is one of: characters, portraits, backgrounds, maps, ui (bubbles, buttons,
hearts, icons, the journal's pages, cards, the spell defence, decorations, crest, default screenshot).  Output is deterministic: running it twice gives the same
bytes, so a diff shows exactly what a change to the generator did.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backgrounds  # noqa: E402
import cards  # noqa: E402
import characters  # noqa: E402
import hexblast_art  # noqa: E402
import maps  # noqa: E402
import journal  # noqa: E402
import props  # noqa: E402
import settings_ui  # noqa: E402
import ui  # noqa: E402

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


def gen_maps(out):
    for name in maps.MAPS:
        write(out, f"art/backgrounds/{name}.svg", maps.render(name))


def gen_ui(out):
    pictures = ui.all_pictures()
    pictures.update(cards.all_pictures())
    pictures.update(settings_ui.all_pictures())
    pictures.update(props.all_props())
    pictures.update(hexblast_art.all_pictures())
    pictures.update(journal.all_pictures())
    for rel, text in pictures.items():
        write(out, rel + ".svg", text)
    slices = {k: dict(zip(("left", "top", "right", "bottom"), v)) for k, v in sorted(ui.SLICES.items())}
    write(out, "art/ui/Slices.json", json.dumps(slices, indent=2) + "\n")


def gen_readme(out):
    cast = "\n".join(f"| `{n}` | {c['look']} |" for n, c in characters.CAST.items())
    rooms = "\n".join(f"| `{n}` | `art/backgrounds/{n}` | {desc} |" for n, (_, _, desc) in backgrounds.ROOMS.items())
    names = sorted({**ui.all_pictures(), **cards.all_pictures(), **settings_ui.all_pictures(), **hexblast_art.all_pictures(), **journal.all_pictures()})
    prop_list = "\n".join(f"- `{n}`: {desc}" for n, (_, desc) in props.PROPS.items())
    groups = {}
    for n in names:
        folder, _, leaf = n.rpartition("/")
        groups.setdefault(folder, []).append(leaf)
    ui_list = "\n".join((f"- `{folder}/`: " if folder else "- top level: ") + ", ".join(f"`{x}`" for x in items)
                         for folder, items in groups.items())
    write(out, "art/README.md", README.format(cast=cast, rooms=rooms, ui=ui_list, props=prop_list,
                                              moods=", ".join(f"`{m}`" for m in characters.MOODS)))


README = """# Moonhollow art

Every picture is an SVG written by `tools/artgen/gen.py` (see
`tools/artgen/README.md`); edit the generator, not the files. This README is
written by it too. Paths are asset paths as the game loads them (`"A/B"` is
`assets/A/B.svg`).

The style: a cosy school of magic by night and day, soft gradients, rounded
shapes, warm lamplight and one shared palette (`tools/artgen/palette.py`).
The pictures use only what SDL_image's SVG renderer draws correctly: paths
and shapes, transforms, user-space gradients and opacity (no text, clip
paths, masks, filters, patterns or `<use>`).

## Characters

Moods, in lower case as the story's tags use them: {moods}.

- Stage pictures: `art/characters/<Name>/<mood>`, 420 x 720 with a
  transparent background, the figure cut at the thighs (the bottom edge is
  the cut). Every mood of a character has the same body and outline; only the
  face (eyes, brows, mouth, blush, a tear when sad) changes, so switching
  expressions never jumps. Heights differ per character (the teachers and
  Ozenne stand tallest).
- Portraits: `Characters/<Name>/<mood>`, 256 x 256, head and shoulders over
  a soft backdrop in the character's colour, all five moods (the journal asks
  for neutral, happy and angry). Each is cut to the rounded square of
  `art/ui/PortraitFrame`'s rim (corners clear), so the frame drawn over it
  shows nothing of the portrait past its rounded rim.

Teachers, in robes and with older faces: Osric, Vells, Ferrin (the coach),
Amsel. Classmates, in the school uniform: Lumo, Nessa, Jory, Quenby, Tavish,
Elowen. This agrees with the `isTeacher` flags of `_CharacterRegistry`.

| Name | Look |
|---|---|
{cast}

## Backgrounds

1920 x 1080. Name rooms after these (a scene may use any of them):

| Name | Path | Picture |
|---|---|---|
{rooms}

The two maps, `art/backgrounds/Interior` (the school cut open like a doll's
house) and `art/backgrounds/Exterior` (the grounds from the hill), are drawn by
`tools/artgen/maps.py`, each place at the spot `assets/maps.json` gives it
("at", in picture pixels), where the map scenes put their pins. The place
backgrounds double as the travel confirmation's preview pictures.

## Props

`art/props/<name>`, 512 x 512 on transparent ground, named as the rooms'
props in `assets/rooms.json` (the story shows and hides them by these names):

{props}

## Interface, cards, minigames, decorations

Speech bubbles carry the picture names the bubble padding rules know:
`Talker-Tiny` (small, pointer bottom left), `Talker-Tiny-Left` (small,
pointer bottom right), `Left` (large, pointer bottom left), `Large-Right`
(large, pointer bottom right), `LargeBottom` (large, pointer below, right of
centre). A character's bubbles come in mirrored pairs, for speakers right and
left of the stage's middle: `Talker-Tiny-Left` and `Talker-Tiny`,
`LargeBottom` and `Left`.
`art/ui/bubbles/` holds the characters' cream bubbles and
`art/ui/bubbles/player/` the player's lilac ones under the same names;
`Narrator`, `Narrator-Large` and `Interrupt` have no pointer.

Stretchable pictures (bubbles, buttons, choices, panels, the mana bar) are
drawn for 9-slice scaling; `art/ui/Slices.json` gives each one's borders
(left, top, right, bottom, in picture pixels): corners and pointers lie inside
them.

Cards: `Cards/Back` and `Cards/{{0}}` for `1` Water, `2` Fire, `3` Air,
`4` Earth, `5` Pizza and `bomb`; each face also shows its value as pips.
Spell defence comets are named by the spell that destroys them and drawn in
its colour (`Comet-Frigidia` is blue like `Spell-Frigidia`).

`art/ui/Logo` is the school crest for the title screen; the title text itself
is set in the display font (`assets/fonts/`). `DefaultScreenshot` stands in
for a saved game's missing screenshot.

{ui}
"""


KINDS = {
    "characters": gen_characters,
    "portraits": gen_portraits,
    "backgrounds": gen_backgrounds,
    "maps": gen_maps,
    "ui": gen_ui,
}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--only", nargs="*", choices=sorted(KINDS))
    args = ap.parse_args()
    for kind in args.only or KINDS:
        KINDS[kind](args.out)
        print(f"artgen: wrote {kind}")
    gen_readme(args.out)


if __name__ == "__main__":
    main()
