#!/usr/bin/env python3
"""Writes the two map scenes and the travel confirmation from assets/maps.json.

  assets/scenes/Interior.json, Exterior.json   the map picture, a pin button per
                                               place (with its label and the note a
                                               shut place shows), the way to the
                                               other map, drifting and swaying
                                               decorations
  assets/scenes/_MapConfirmation.json          the overlay with the place's picture

Place spots ("at") are on the 1920x1080 map picture; the canvas is 1280x720.
Run from anywhere:  python3 tools/stagegen/maps.py
"""
import json
import pathlib
import re

from gen import ASSETS, compact, write  # noqa: E402

SCALE = 1280 / 1920
AREA = (190, 124)  # a place's pressable area on the canvas: about the drawn room
CREAM = "#fff3d6"
INK = [0.05, 0.04, 0.14, 0.82]


def spaced(name):
    return re.sub(r"(?<=[a-z])(?=[A-Z])", " ", name)


def rect(anchor_min, anchor_max, size, pos, pivot=None):
    r = {"type": "RectTransform", "AnchorMin": anchor_min, "AnchorMax": anchor_max, "SizeDelta": size,
         "AnchoredPosition": pos}
    if pivot:
        r["Pivot"] = pivot
    return r


def text(name, content, size, box, pos, color=CREAM, font="fonts/Andika-Bold"):
    return {"name": name, "components": [
        rect([0.5, 0.5], [0.5, 0.5], box, pos),
        {"type": "Text", "Text": content, "Font": font, "FontSize": size, "Color": color,
         "Alignment": "MiddleCenter", "Wrap": True}]}


def note(path, y):
    """The plate under a shut place that says why; shown on hover or selection."""
    return {"name": "Note", "active": False, "components": [
        rect([0.5, 0.5], [0.5, 0.5], [260, 54], [0, y]),
        {"type": "Image", "Color": INK, "RaycastTarget": False}],
        "children": [text("Text", "", 17, [248, 50], [0, 0])]}


def pin(place, map_scene, way=False):
    """A place's button: the drawn room is the area to press, a pin above it
    shows whether it can be pressed, and its name sits below it."""
    x, y = place["at"]
    name = place["name"]
    path = f"Map/Places/{name}"
    label = place.get("label", spaced(name))
    button = {"type": "Button", "TargetGraphic": f"{path}/Pin", "HighlightedColor": [1, 1, 1, 1],
              "PressedColor": [1, 1, 1, 1], "SelectedColor": [1, 1, 1, 1], "DisabledColor": [1, 1, 1, 1],
              "HighlightedSprite": "art/ui/map/Place-Hover", "SelectedSprite": "art/ui/map/Place-Hover",
              "PressedSprite": "art/ui/map/Place-Hover", "DisabledSprite": "art/ui/map/Place-Disabled"}
    if way:
        logic = {"type": "GoOutsideButton", "label": f"{path}/Label/Text", "note": f"{path}/Note/Text"}
        if map_scene == "Interior":
            logic["storyPath"] = "map.exterior"
    else:
        logic = {"type": "MapLocation", "room": name, "preview": f"art/backgrounds/{name}",
                 "label": f"{path}/Label/Text", "note": f"{path}/Note/Text"}
    w, h = AREA
    return {"name": name, "components": [
        rect([0, 1], [0, 1], [w, h], [x * SCALE, -y * SCALE]),
        {"type": "Image", "Color": [1, 1, 1, 0]},
        button, logic],
        "children": [
            {"name": "Pin", "components": [
                rect([0.5, 0.5], [0.5, 0.5], [46, 58], [0, h / 2 + 4]),
                {"type": "Image", "Sprite": "art/ui/map/Place-Normal", "PreserveAspect": True,
                 "RaycastTarget": False}]},
            {"name": "Label", "components": [
                rect([0.5, 0.5], [0.5, 0.5], [164, 30], [0, -h / 2 + 4]),
                {"type": "Image", "Color": INK, "RaycastTarget": False}],
             "children": [text("Text", label, 17, [160, 28], [0, 0])]},
            note(path, -h / 2 - 34)]}


def decorations(map_scene):
    """World-space life on the map: clouds sent across the sky, lanterns bobbing, leaves swaying."""
    drifting = [{"name": f"Cloud{i}", "position": pos, "components": [
        {"type": "SpriteRenderer", "Sprite": f"art/decorations/Cloud{i}", "PixelsPerUnit": 140, "SortingOrder": -50,
         "Color": [1, 1, 1, 0.65]},
        {"type": "Cloud", "minSpeed": 0.25, "maxSpeed": 0.6}]}
        for i, pos in ((1, [-6, 5.6, 0]), (3, [5, 6.1, 0]))]
    objects = drifting + [{"name": "Clouds", "position": [0, 5.4, 0], "components": [
        {"type": "CloudSpawner", "CloudTemplate": "DriftingCloud", "initDelay": 6, "spawnDelay": 40}]}]
    if map_scene == "Interior":
        objects += [{"name": f"Lantern{i}", "position": pos, "components": [
            {"type": "SpriteRenderer", "Sprite": "art/decorations/Lantern", "PixelsPerUnit": 200, "SortingOrder": -40},
            {"type": "BobUpAndDown", "Range": 0.12, "Speed": 1.4 + 0.3 * i}]}
            for i, pos in enumerate(([-10.5, 4.2, 0], [10.6, 4.0, 0], [-10.8, -4.6, 0]))]
    else:
        objects += [{"name": f"Leaf{i}", "position": pos, "components": [
            {"type": "SpriteRenderer", "Sprite": f"art/decorations/{leaf}", "PixelsPerUnit": 70, "SortingOrder": -40},
            {"type": "Sway", "Range": 0.05, "Speed": 2.0 + 0.4 * i}]}
            for i, (leaf, pos) in enumerate((("Leaf", [-11, 4.5, 0]), ("AutumnLeaf", [11.2, -4.8, 0]),
                                             ("Leaf", [-2.5, -5.6, 0])))]
        objects += [{"name": "Firefly", "position": [6.5, -2.5, 0], "components": [
            {"type": "SpriteRenderer", "Sprite": "art/decorations/Firefly", "PixelsPerUnit": 70, "SortingOrder": -40},
            {"type": "BobUpAndDown", "Range": 0.3, "Speed": 1.1}]}]
    return {"name": "Decorations", "children": objects}


def map_scene(plan):
    scene = plan["scene"]
    places = [pin(p, scene) for p in plan["places"]]
    way = [pin(plan["way"], scene, way=True)] if plan.get("way") else []
    component = "InteriorMap" if scene == "Interior" else "ExteriorMap"
    fields = {"type": component}
    if way:
        fields["wayButton"] = f"Map/Places/{plan['way']['name']}"
    objects = [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "OrthographicSize": 7, "Background": "#0d0b1a"}]},
        {"name": "Background", "position": [0, 0, 10], "components": [
            {"type": "SpriteRenderer", "Sprite": f"art/backgrounds/{scene}", "PixelsPerUnit": 76,
             "SortingOrder": -100}]},
        decorations(scene),
        {"name": "Map", "components": [
            {"type": "RectTransform"},
            {"type": "Canvas", "SortOrder": 1, "ReferenceWidth": 1280, "ReferenceHeight": 720},
            fields,
            {"type": "RollbackWheel"}],
         "children": [
             # Catches the wheel anywhere on the map (turned up: back to the last line).
             {"name": "Wheel", "components": [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                              {"type": "Image", "Color": [0, 0, 0, 0]}]},
             {"name": "Title", "components": [
                 rect([0, 1], [0, 1], [330, 44], [12, -10], pivot=[0, 1]),
                 {"type": "Image", "Color": INK, "RaycastTarget": False}],
              "children": [text("Text", plan.get("title", scene), 26, [320, 42], [0, 0],
                                font="fonts/LobsterTwo-Bold")]},
             {"name": "Places", "components": [rect([0, 0], [1, 1], [0, 0], [0, 0])],
              "children": places + way}]}]
    head = (f"// The {scene.lower()} map (content scene), written by tools/stagegen/maps.py from assets/maps.json.\n"
            f"// Edit the generator or the places list, not this file.\n")
    return head + compact({"objects": objects}) + "\n"


def confirmation():
    objects = [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Confirmation", "components": [
            {"type": "RectTransform"},
            {"type": "Canvas", "SortOrder": 5, "ReferenceWidth": 1280, "ReferenceHeight": 720},
            {"type": "CanvasGroup", "Alpha": 0},
            {"type": "Image", "Color": [0.05, 0.04, 0.12, 0.55]},
            {"type": "MapConfirmation", "label": "Confirmation/Frame/Label/Text",
             "background": "Confirmation/Frame/Picture"}],
         "children": [
             {"name": "Frame", "components": [
                 rect([0.5, 1], [0.5, 1], [700, 430], [0, -30], pivot=[0.5, 1]),
                 {"type": "Image", "Sprite": "art/ui/Panel", "Border": [40, 40, 40, 40], "BorderScale": 0.6,
                  "RaycastTarget": False}],
              "children": [
                  {"name": "Picture", "components": [
                      rect([0, 0], [1, 1], [-40, -40], [0, 0]),
                      {"type": "Image", "Sprite": "art/backgrounds/Courtyard", "PreserveAspect": True,
                       "RaycastTarget": False}]},
                  {"name": "Label", "components": [
                      rect([0.5, 0], [0.5, 0], [420, 56], [0, 6], pivot=[0.5, 0]),
                      {"type": "Image", "Color": INK, "RaycastTarget": False}],
                   "children": [text("Text", "", 30, [410, 54], [0, 0], font="fonts/LobsterTwo-Bold")]}]}]}]
    head = ("// The travel prompt over a map: the chosen place's picture and name while the\n"
            "// story asks whether to go. Written by tools/stagegen/maps.py.\n")
    return head + compact({"objects": objects}) + "\n"


def main():
    text_ = (ASSETS / "maps.json").read_text()
    plans = json.loads("\n".join(l for l in text_.splitlines() if not l.lstrip().startswith("//")))["maps"]
    for plan in plans:
        write(ASSETS / "scenes" / f"{plan['scene']}.json", map_scene(plan))
    write(ASSETS / "scenes" / "_MapConfirmation.json", confirmation())
    print(f"{len(plans)} maps, {sum(len(p['places']) for p in plans)} places")


if __name__ == "__main__":
    main()
