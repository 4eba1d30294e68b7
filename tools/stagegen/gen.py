#!/usr/bin/env python3
"""Writes the story rooms' scenes and the figures' expression machines.

Reads assets/rooms.json (the rooms, who appears there, which props the story
shows there) and writes:
  assets/stage/expressions/<Name>.json   one animation machine per figure:
                                         a state and a trigger per mood
  assets/scenes/<Room>.json              camera, background, decorations that
                                         drift, bob and sway, actors, props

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


def actor(who):
    settings = {"Actor.Character": who,
                "SpriteRenderer.Sprite": f"art/characters/{who}/neutral",
                "Animator.Controller": f"stage/expressions/{who}"}
    return {"template": "Actor", "name": who, "set": settings}


# The rooms' own small movements, above the figures' heads (figures end 8.2
# units over the floor line at y = -7, props float at 2.6): open-air places get
# drifting clouds and swaying leaves (fireflies where the picture is a night),
# rooms indoors a bobbing lantern and a moth.
OPEN_AIR = {"Courtyard": "day", "PracticeField": "day", "HerbGarden": "day",
            "FestivalGrounds": "night", "TowerGarden": "night", "Overlook": "night"}


def sprite(name, pos, picture, ppu, motion, order=-60, colour=None):
    renderer = {"type": "SpriteRenderer", "Sprite": f"art/decorations/{picture}", "PixelsPerUnit": ppu,
                "SortingOrder": order}
    if colour:
        renderer["Color"] = colour
    return {"name": name, "position": pos, "components": [renderer] + motion}


def decorations(r):
    kind = OPEN_AIR.get(r["scene"])
    if kind:
        tint = [1, 1, 1, 0.75] if kind == "day" else [0.55, 0.5, 0.8, 0.55]
        things = [
            sprite("Cloud1", [-5, 5.0, 0], "Cloud1", 130, [{"type": "Cloud", "minSpeed": 0.15, "maxSpeed": 0.3}], colour=tint),
            sprite("Cloud2", [6, 5.5, 0], "Cloud3", 150, [{"type": "Cloud", "minSpeed": 0.1, "maxSpeed": 0.25}], colour=tint),
            {"name": "Clouds", "position": [0, 4.9, 0],
             "components": [{"type": "CloudSpawner", "CloudTemplate": "DriftingCloud", "initDelay": 15, "spawnDelay": 50}]},
            sprite("Leaf", [-11, 4.6, 0], "Leaf" if kind == "day" else "AutumnLeaf", 70,
                   [{"type": "Sway", "Range": 0.05, "Speed": 2.2}], order=-40),
        ]
        if kind == "night":
            things += [sprite(f"Firefly{i}", pos, "Firefly", 70, [{"type": "BobUpAndDown", "Range": 0.3, "Speed": sp}],
                              order=-40)
                       for i, (pos, sp) in enumerate((([10.5, 3.8, 0], 1.3), ([-9.5, 2.9, 0], 1.7)))]
        return things
    return [sprite("Lantern", [10.6, 4.6, 0], "Lantern", 110, [{"type": "BobUpAndDown", "Range": 0.1, "Speed": 1.2}],
                   order=-40),
            sprite("Moth", [-10.4, 4.8, 0], "Moth", 80,
                   [{"type": "BobUpAndDown", "Range": 0.25, "Speed": 2.0}, {"type": "Sway", "Range": 0.08, "Speed": 3.0}],
                   order=-40)]


def room(r):
    actors = [actor(who) for who in r["actors"]]
    props = [{"template": "Prop", "name": p, "set": {"Prop.model": p, "SpriteRenderer.Sprite": f"art/props/{p}"}}
             for p in r["props"]]
    scene = {"objects": [
        {"template": "RoomCamera"},
        {"name": "Background", "position": [0, 0.1, 10],
         "components": [{"type": "SpriteRenderer", "Sprite": f"art/backgrounds/{r['scene']}",
                         "PixelsPerUnit": 76, "SortingOrder": -100}]},
        {"name": "Decorations", "children": decorations(r)},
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
