#!/usr/bin/env python3
"""Writes the journal's page scenes.

Reads assets/SceneConfig.json (the section scenes' names) and
assets/_CharacterRegistry.json (the cast: one page per character, named after
its charName; the classmates and teachers the indexes make room for) and writes
  assets/scenes/<section>.json    the character sheet, the student and teacher
                                  indexes and the notes page
  assets/scenes/<charName>.json   one page per character
Every page is the same open book with the section bookmarks and Back; a new
character in the registry gets a page by running this again. Run from anywhere:
    python3 tools/stagegen/journal.py
"""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"

INK = "#2b2238"
PLUM = "#6e4f8c"
BERRY = "#b04a6a"
CREAM = "#fff8ec"
HEADING_FONT = "fonts/LobsterTwo-Bold"
BODY_FONT = "fonts/Andika-Regular"
BOLD_FONT = "fonts/Andika-Bold"

# (bookmark art, label, section value) in the order of the journal's sections
BOOKMARKS = [("Sheet", "Me", 0), ("Students", "Students", 1), ("Teachers", "Teachers", 2), ("Notes", "Notes", 3)]
SLOTS = 6  # circles and black hearts in a reputation row


def load_json(path):
    text = "\n".join(line for line in path.read_text().splitlines() if not line.strip().startswith("//"))
    return json.loads(text)


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None, stretch=False):
    r = {"type": "RectTransform"}
    if stretch:
        r.update({"AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0]})
        return r
    r.update({"AnchorMin": list(anchor), "AnchorMax": list(anchor), "SizeDelta": list(size),
              "AnchoredPosition": list(pos)})
    if pivot:
        r["Pivot"] = list(pivot)
    return r


def text(content, size, font=BODY_FONT, colour=INK, align="UpperLeft", wrap=True, **extra):
    t = {"type": "Text", "Text": content, "Font": font, "FontSize": size, "Color": colour,
         "Alignment": align, "Wrap": wrap, "RaycastTarget": False}
    t.update(extra)
    return t


def image(sprite, **extra):
    i = {"type": "Image", "Sprite": sprite}
    i.update(extra)
    return i


def obj(name, components, children=None, active=True):
    o = {"name": name, "components": components}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def label(name, content, size, pos, box, **kw):
    return obj(name, [rect(box, pos), text(content, size, **kw)])


def button(sprite, hover):
    # A page below the conversation takes no input but looks the same: no dimmed "disabled" tint.
    return {"type": "Button", "HighlightedColor": [1, 1, 1, 1], "PressedColor": [1, 1, 1, 1], "PressedSprite": hover,
            "SelectedColor": [1, 1, 1, 1], "HighlightedSprite": hover, "SelectedSprite": hover,
            "DisabledColor": [1, 1, 1, 1]}


def buttons(root, current):
    """The bookmarks down the book's right edge and Back below them."""
    marks = []
    for i, (art, caption, section) in enumerate(BOOKMARKS):
        width = 170 if section == current else 150
        marks.append(obj(f"Bookmark{art}", [
            rect((width, 46), (470, 200 - i * 62), pivot=(0, 0.5)),
            image(f"art/ui/journal/Bookmark-{art}-Normal"),
            button(f"art/ui/journal/Bookmark-{art}-Normal", f"art/ui/journal/Bookmark-{art}-Hover"),
            {"type": "JournalBookmark", "JournalSection": section}],
            [label("Label", caption, 19, (-8 + (width - 150) / 2, 1), (width - 40, 40), font=BOLD_FONT,
                   colour=CREAM, align="MiddleCenter", wrap=False)]))
    back = obj("Back", [
        rect((150, 54), (548, -262)),
        image("art/ui/buttons/Button-Normal", Border=[44, 44, 40, 44], BorderScale=0.5),
        button("art/ui/buttons/Button-Normal", "art/ui/buttons/Button-Hover"),
        {"type": "Back"}],
        [obj("Icon", [rect((28, 28), (-40, 2)), image("art/ui/icons/Back", PreserveAspect=True, RaycastTarget=False)]),
         label("Label", "Back", 22, (16, 2), (90, 44), font=BOLD_FONT, colour=CREAM, align="MiddleCenter", wrap=False)])
    return obj("Buttons", [rect(None, stretch=True), {"type": "CanvasGroup"}, {"type": "View"}], marks + [back])


def page(root, view, content, current, first_selected):
    """The book over a dimmed game, the page's view on its root."""
    view = dict(view)
    view.setdefault("buttons", f"{root}/Buttons")
    view["eventSystem"] = "EventSystem"
    return {"objects": [
        obj(root, [
            rect(None, stretch=True),
            {"type": "Canvas", "SortOrder": 15, "ReferenceWidth": 1280, "ReferenceHeight": 720},
            {"type": "CanvasGroup"},
            {"type": "Image", "Color": [0.05, 0.04, 0.12, 0.55]},
            view],
            [obj("Book", [rect((1060, 610), (-50, 0)), image("art/ui/journal/Book", RaycastTarget=False)]),
             obj("Left", [rect((440, 540), (-305, 0))], content[0]),
             obj("Right", [rect((440, 540), (205, 0))], content[1]),
             buttons(root, current)]),
        obj("EventSystem", [{"type": "EventSystem", "FirstSelected": first_selected}]),
    ]}


def heading(content, y=245):
    return label("Heading", content, 40, (0, y), (440, 56), font=HEADING_FONT, colour=PLUM, align="MiddleCenter",
                 wrap=False)


def reputation_row(path, pos):
    hearts = [obj(f"BlackHeart{i}", [rect((26, 26)), image("art/ui/hearts/Heart-Black", PreserveAspect=True,
                                                             RaycastTarget=False)]) for i in range(SLOTS)]
    circles = [obj(f"Circle{i}", [rect((24, 24)), image("art/ui/hearts/Circle", PreserveAspect=True,
                                                          RaycastTarget=False)]) for i in range(SLOTS)]
    row = obj("Row", [rect((210, 28), (48, 0), anchor=(0, 0.5), pivot=(0, 0.5)),
                      {"type": "HorizontalLayoutGroup", "Spacing": 6, "ChildAlignment": "MiddleLeft"}],
              hearts + circles)
    back = obj("Back", [rect((256, 38), (-6, 0), anchor=(0, 0.5), pivot=(0, 0.5)),
                        image("art/ui/journal/RowBack", Border=[18, 17, 18, 17], BorderScale=1, RaycastTarget=False)])
    heart = obj("Heart", [rect((30, 30), (8, 0), anchor=(0, 0.5), pivot=(0, 0.5)),
                          image("art/ui/hearts/Heart-White", PreserveAspect=True, RaycastTarget=False)])
    return obj("Reputation", [
        rect((250, 30), pos, anchor=(0, 0.5), pivot=(0, 0.5)),
        {"type": "Reputation",
         "blackHearts": [f"{path}/Reputation/Row/BlackHeart{i}" for i in range(SLOTS)],
         "circles": [f"{path}/Reputation/Row/Circle{i}" for i in range(SLOTS)],
         "heart": f"{path}/Reputation/Heart"}],
        [back, heart, row])


def portrait(size, pos, anchor=(0, 0.5), pivot=(0, 0.5), name="Portrait"):
    return obj(name, [rect((size, size), pos, anchor=anchor, pivot=pivot), {"type": "CanvasGroup", "Alpha": 0},
                      image("art/ui/PortraitFrame", RaycastTarget=False)],
               [obj("Picture", [rect((size - 12, size - 12)), image("Characters/Pimsy/neutral", RaycastTarget=False)]),
                obj("Frame", [rect((size, size)), image("art/ui/PortraitFrame", RaycastTarget=False)])])


def entry(path, name, pos):
    p = f"{path}/{name}"
    return obj(name, [
        rect((430, 150), pos),
        image("art/ui/journal/EntryFrame-Normal", Border=[36, 36, 36, 40], BorderScale=0.6),
        button("art/ui/journal/EntryFrame-Normal", "art/ui/journal/EntryFrame-Hover"),
        {"type": "CharacterEntry", "DisplayName": f"{p}/Name", "Reputation": f"{p}/Reputation",
         "Portrait": f"{p}/Portrait", "CustomLabel": f"{p}/Label"}],
        [portrait(112, (18, 0)),
         obj("PortraitPicture", [rect((1, 1))]),
         obj("Name", [rect((270, 40), (146, 40), anchor=(0, 0.5), pivot=(0, 0.5)),
                      text("", 26, font=BOLD_FONT, align="MiddleLeft", wrap=False)]),
         reputation_row(p, (146, 0)),
         obj("Label", [rect((270, 32), (146, -38), anchor=(0, 0.5), pivot=(0, 0.5)),
                       text("", 20, font="fonts/Andika-Italic", colour=BERRY, align="MiddleLeft", wrap=False)])])


def fix_portraits(scene):
    """Each Portrait talks through its Picture child."""
    def walk(o, path):
        p = f"{path}/{o['name']}" if path else o["name"]
        if o["name"] == "Portrait":
            o["components"].append({"type": "Portrait", "talker": f"{p}/Picture"})
        for c in o.get("children", []):
            walk(c, p)
        o["children"] = [c for c in o.get("children", []) if c["name"] != "PortraitPicture"]
        if not o["children"]:
            del o["children"]
    for o in scene["objects"]:
        walk(o, "")
    return scene


def index_page(root, title, view_type, slots, current):
    per_side = (slots + 1) // 2
    names = [f"Entry{i + 1}" for i in range(slots)]
    step = 160
    top = step * (per_side - 1) / 2 - 20

    def side(which, items):
        return [heading(title if which == "Left" else "")] + [
            entry(f"{root}/{which}", n, (0, top - k * step)) for k, n in enumerate(items)]

    left, right = names[:per_side], names[per_side:]
    content = (side("Left", left), [e for e in side("Right", right) if e["name"] != "Heading"])
    view = {"type": view_type,
            "entries": [f"{root}/Left/{n}" for n in left] + [f"{root}/Right/{n}" for n in right]}
    return fix_portraits(page(root, view, content, current, f"{root}/Left/{names[0]}"))


def character_sheet(root):
    row = obj("SampleStat", [
        rect((420, 58)),
        image("art/ui/journal/StatRow", Border=[56, 8, 24, 16], BorderScale=1, RaycastTarget=False),
        {"type": "CharacterStat", "StatName": f"{root}/Right/SampleStat/Name",
         "StatValue": f"{root}/Right/SampleStat/Value"}],
        [obj("Name", [rect((300, 50), (56, 2), anchor=(0, 0.5), pivot=(0, 0.5)),
                      text("", 26, font=BOLD_FONT, align="MiddleLeft", wrap=False)]),
         obj("Value", [rect((80, 50), (-20, 2), anchor=(1, 0.5), pivot=(1, 0.5)),
                       text("", 28, font=HEADING_FONT, colour=PLUM, align="MiddleRight", wrap=False)])],
        active=False)
    stats = obj("Stats", [rect((420, 470), (0, -30)),
                          {"type": "VerticalLayoutGroup", "Spacing": 8, "ChildAlignment": "UpperCenter"},
                          {"type": "CharacterStatList", "SampleStat": f"{root}/Right/SampleStat"}])
    left = [heading("My Journal"),
            obj("Player", [rect((440, 440), (0, -40)),
                           {"type": "PlayerCard", "picture": f"{root}/Left/Player/Portrait/Picture",
                            "playerName": f"{root}/Left/Player/Name", "bio": f"{root}/Left/Player/Bio"}],
                [portrait(190, (0, 110), anchor=(0.5, 0.5), pivot=(0.5, 0.5)),
                 obj("Name", [rect((420, 48), (0, -10)),
                              text("", 32, font=HEADING_FONT, colour=INK, align="MiddleCenter", wrap=False)]),
                 obj("Bio", [rect((400, 170), (0, -130)), text("", 21, align="UpperCenter")])])]
    right = [heading("Stats"), stats, row]
    scene = page(root, {"type": "CharacterSheetView", "stats": f"{root}/Right/Stats"}, (left, right), 0,
                 f"{root}/Buttons/BookmarkStudents")
    # the sheet's view is a plain page view: no placement fields
    view = scene["objects"][0]["components"][-1]
    view.pop("buttons", None)
    view.pop("eventSystem", None)
    # its portrait is the player's, filled by PlayerCard, always opaque
    for o in scene["objects"][0]["children"][1]["children"][1]["children"]:
        if o["name"] == "Portrait":
            o["components"][1]["Alpha"] = 1
            o["children"] = [c for c in o["children"] if c["name"] != "PortraitPicture"]
    return scene


def notes(root):
    left = [heading("Notes"),
            obj("Today", [rect((420, 40), (0, 190)), text("", 24, font=BOLD_FONT, colour=PLUM, align="MiddleCenter",
                                                           wrap=False)]),
            obj("Place", [rect((420, 36), (0, 150)), text("", 22, align="MiddleCenter", wrap=False)]),
            obj("Met", [rect((400, 260), (0, -30)), text("", 21, align="UpperLeft")])]
    right = [heading("Reminders"),
             obj("Tips", [rect((400, 420), (0, -20)), text(
                 "Click a classmate or a teacher in the indexes to read their page.\n\n"
                 "The circles beside a name fill up as they come to like you; black hearts "
                 "mean you have upset them.\n\n"
                 "A red heart marks someone who might become more than a friend.\n\n"
                 "Respect, on your stats page, is how the three people who like you most see you.", 21)])]
    view = {"type": "NotesView", "today": f"{root}/Left/Today", "place": f"{root}/Left/Place",
            "met": f"{root}/Left/Met"}
    return page(root, view, (left, right), 3, f"{root}/Buttons/BookmarkSheet")


def character_page(character):
    name = character["charName"]
    root = "Journal"
    current = 2 if character.get("isTeacher") else 1
    left = [heading(character["displayName"]),
            portrait(220, (0, 60), anchor=(0.5, 0.5), pivot=(0.5, 0.5)),
            reputation_row(f"{root}/Left", (100, -90)),
            obj("Label", [rect((300, 34), (0, -130)), text("", 22, font="fonts/Andika-Italic", colour=BERRY,
                                                            align="MiddleCenter", wrap=False)]),
            obj("Quote", [rect((400, 90), (10, -200)), text("", 21, font="fonts/Andika-Italic", colour=PLUM,
                                                            align="UpperCenter")]),
            obj("QuoteMark", [rect((48, 40), (-200, -180)), image("art/ui/journal/Quote", PreserveAspect=True,
                                                                  RaycastTarget=False)])]
    right = [label("AboutHeading", "About", 30, (0, 245), (420, 44), font=HEADING_FONT, colour=PLUM,
                   align="MiddleLeft", wrap=False),
             obj("Bio", [rect((420, 150), (0, 140)), text("", 21)]),
             label("CommentsHeading", "What I know", 30, (0, 35), (420, 44), font=HEADING_FONT, colour=PLUM,
                   align="MiddleLeft", wrap=False)]
    comments = []
    for k in range(3):
        right.append(obj(f"Comment{k + 1}", [rect((390, 64), (15, -20 - k * 74)), text("", 20)],
                         [obj("Bullet", [rect((14, 14), (-16, -12), anchor=(0, 1), pivot=(0.5, 0.5)),
                                         image("art/ui/hearts/Circle-Filled", RaycastTarget=False)])]))
        comments.append(f"{root}/Right/Comment{k + 1}")
    view = {"type": "CharacterView", "character": name, "bio": f"{root}/Right/Bio", "quote": f"{root}/Left/Quote",
            "comments": comments, "portrait": f"{root}/Left/Portrait", "reputation": f"{root}/Left/Reputation",
            "label": f"{root}/Left/Label"}
    bookmark = "BookmarkTeachers" if character.get("isTeacher") else "BookmarkStudents"
    return fix_portraits(page(root, view, (left, right), current, f"{root}/Buttons/{bookmark}"))


def dump(path, comment, scene):
    body = json.dumps(scene, indent=1)
    # keep short number arrays on one line
    body = re.sub(r"\[\s+([-0-9.,\s]+?)\s+\]", lambda m: "[" + " ".join(m.group(1).split()) + "]", body)
    path.write_text(f"// {comment}\n// Written by tools/stagegen/journal.py: edit the generator, not this file.\n{body}\n")


def main():
    config = load_json(ASSETS / "SceneConfig.json")
    cast = load_json(ASSETS / "_CharacterRegistry.json")["characters"]
    students = sum(1 for c in cast if not c.get("isTeacher"))
    teachers = sum(1 for c in cast if c.get("isTeacher"))
    scenes = ASSETS / "scenes"
    dump(scenes / f"{config['characterSheet']}.json", "Journal section: the character sheet.",
         character_sheet("Journal"))
    dump(scenes / f"{config['studentIndex']}.json", "Journal section: the classmates met so far.",
         index_page("Journal", "Students", "StudentIndex", students, 1))
    dump(scenes / f"{config['teacherIndex']}.json", "Journal section: the teachers met so far.",
         index_page("Journal", "Teachers", "TeacherIndex", teachers, 2))
    dump(scenes / f"{config['notesIndex']}.json", "Journal section: notes.", notes("Journal"))
    for character in cast:
        dump(scenes / f"{character['charName']}.json", f"The journal page of {character['charName']}.",
             character_page(character))
    print(f"journal: wrote 4 sections and {len(cast)} character pages")


if __name__ == "__main__":
    main()
