#!/usr/bin/env python3
"""Writes the story rooms' scenes and the figures' expression machines.

Reads assets/rooms.json (the rooms, who appears there, which props the story
shows there) and writes:
  assets/stage/expressions/<Name>.json   one animation machine per figure:
                                         a state and a trigger per mood
  assets/scenes/<Room>.json              camera, background, actors, props

Every room is built from the same templates (assets/scenes/templates/Actor.json,
RoomCamera.json, Prop.json) with per-character overrides, so a change to how a
figure stands or speaks is made once. Run from anywhere:
    python3 tools/stagegen/gen.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
MOODS = ["neutral", "happy", "sad", "angry", "surprised"]
FIGURES = ["Pimsy", "Ozenne", "Osric", "Vells", "Ferrin", "Amsel",
           "Lumo", "Nessa", "Jory", "Quenby", "Tavish", "Elowen"]


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def expressions(name):
    states = {m: {"sprite": f"art/characters/{name}/{m}"} for m in MOODS}
    transitions = [{"trigger": m, "to": m} for m in MOODS]
    return json.dumps({"default": "neutral", "states": states, "transitions": transitions}, indent=2) + "\n"


def compact(obj, indent=""):
    """One object per line; children and lists of objects on lines of their own."""
    if isinstance(obj, dict) and ("children" in obj or "objects" in obj):
        key = "children" if "children" in obj else "objects"
        rest = {k: v for k, v in obj.items() if k != key}
        inner = ",\n".join(indent + "    " + compact(c, indent + "    ") for c in obj[key])
        head = json.dumps(rest)[:-1] + (", " if rest else "")
        return f'{head}"{key}": [\n{inner} ] }}'
    return json.dumps(obj)


# Figures whose hat reaches higher than the others' heads: their bubbles hang
# this far over the floor line (the template's 7.4 would touch the hat's tip).
BUBBLE_HEIGHTS = {"Osric": 7.9}


def actor(who):
    settings = {"Actor.Character": who,
                "SpriteRenderer.Sprite": f"art/characters/{who}/neutral",
                "Animator.Controller": f"stage/expressions/{who}"}
    if who in BUBBLE_HEIGHTS:
        settings["Bubble/Speech/SpeechAnchor.offset"] = [0, BUBBLE_HEIGHTS[who]]
    return {"template": "Actor", "name": who, "set": settings}


def room(r):
    actors = [actor(who) for who in r["actors"]]
    props = [{"template": "Prop", "name": p, "set": {"Prop.model": p, "SpriteRenderer.Sprite": f"art/props/{p}"}}
             for p in r["props"]]
    scene = {"objects": [
        {"template": "RoomCamera"},
        {"name": "Background", "position": [0, 0.1, 10],
         "components": [{"type": "SpriteRenderer", "Sprite": f"art/backgrounds/{r['scene']}",
                         "PixelsPerUnit": 76, "SortingOrder": -100}]},
        {"name": "Actors", "components": [{"type": "Actors"}, {"type": "StageLayout"}], "children": actors},
        {"name": "Props", "components": [{"type": "Props", "props": [f"Props/{p}" for p in r["props"]]}],
         "children": props},
    ]}
    head = (f"// {r['displayName']}: a story room, written by tools/stagegen/gen.py from assets/rooms.json.\n"
            f"// Edit the generator or the rooms list, not this file.\n")
    return head + compact(scene) + "\n"


def main():
    rooms = json.loads((ASSETS / "rooms.json").read_text())["rooms"]
    for name in FIGURES:
        write(ASSETS / "stage" / "expressions" / f"{name}.json", expressions(name))
    for r in rooms:
        missing = [w for w in r["actors"] if w not in FIGURES]
        if missing:
            raise SystemExit(f"{r['scene']}: no figure for {missing}")
        write(ASSETS / "scenes" / f"{r['scene']}.json", room(r))
    print(f"{len(rooms)} rooms, {len(FIGURES)} expression machines")


if __name__ == "__main__":
    main()
