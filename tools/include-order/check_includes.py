#!/usr/bin/env python3
"""Checks the direction of includes in the game, the engine and the ink runtime.

Every folder of game/ and every inner layer of the engine has a rank (listed in
game/README.md and engine/README.md). A file may include files of its own folder
and of folders of a lower rank; folders of the same rank do not include each other.
Hub headers (*_events.h) and a few shared records count as the events layer, so
any folder above it may include them, and they may include nothing higher. Nothing
in the engine includes the game; the ink runtime includes neither. SDL is named in
code (an SDL header or an SDL_ name) only in the engine's backend folders.

Usage: check_includes.py [ROOT]   (exit status 1 and one line per breach on failure)
"""
import pathlib
import re
import sys

# game/: rank of each folder, lowest first. A new folder must be given its place here.
GAME_RANKS = {
    "util": 0,
    "data": 1,
    "events": 2,
    "scenes": 3,
    "audio": 4, "graphics": 4, "views": 4,
    "stage": 5,
    "story": 6,
    "journal": 7, "map": 7,
    "saves": 8, "settings": 8,
    "menus": 9, "reader": 9,
    "minigames": 10,  # with minigames/fizzlepop and minigames/hexblast, which don't include each other
    "app": 11,  # the executable's own set-up
    ".": 12,  # main.cpp
}
# Headers of higher folders that count as a lower folder, so that folders below their
# own may include them: the hubs and openers (*_events.h, as events/), records that
# lower parts hold, and a view base that screens of several folders derive from.
SHARED_HEADERS = {
    "journal/character.h": "events",
    "settings/display_preferences.h": "events",
}

# engine/: inner layers, lowest first. Top-level files are core unless listed.
ENGINE_RANKS = {"core": 0, "render": 1, "audio": 2, "physics": 2, "ui": 3, "platform": 4}
ENGINE_TOP_LEVEL = {"sprite": "ui", "graphics": "ui", "scene_shot": "ui"}
SDL_BACKEND = {"platform", "render", "audio"}

# Known breaches still to be moved (engine/README.md lists them). The check fails
# if one of them goes away without being taken off this list, so it only shrinks.
KNOWN_INCLUDE_BREACHES = set()
KNOWN_SDL_FILES = {
    "engine/src/scene_shot.cpp",
    "engine/src/ui/graphic.cpp",
    "tools/moonhollow-shot/main.cpp",
    "tools/moonhollow-play/play_backend.cpp",
    "tools/moonhollow-play/qa_player.cpp",
}

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
SDL_NAME = re.compile(r"\bSDL_\w+|<SDL[\w.]*>")
COMMENTS = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def sources(folder):
    if not folder.is_dir():
        return []
    return sorted(p for p in folder.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file())


def home_folder(rel):
    """The folder a path inside game/ sits in ("views", "minigames", "." for main.cpp)."""
    parts = pathlib.PurePosixPath(rel).parts[:-1]
    return parts[0] if parts else "."


def game_folder(rel):
    """The folder a file counts as for the order: its own, or the one a shared header counts as."""
    if rel in SHARED_HEADERS:
        return SHARED_HEADERS[rel]
    if rel.endswith("_events.h"):
        return "events"
    return home_folder(rel)


def minigame(rel):
    parts = pathlib.PurePosixPath(rel).parts
    return parts[1] if len(parts) > 2 and parts[0] == "minigames" else None


def game_rank(rel):
    return GAME_RANKS.get(game_folder(rel))


def engine_layer(rel):
    """rel is relative to engine/include/engine or engine/src."""
    parts = pathlib.PurePosixPath(rel).parts
    if len(parts) > 1:
        return parts[0] if parts[0] in ENGINE_RANKS else "core"
    return ENGINE_TOP_LEVEL.get(pathlib.PurePosixPath(rel).stem, "core")


def check(root):
    root = pathlib.Path(root)
    game, engine_inc, engine_src, ink = root / "game", root / "engine/include/engine", root / "engine/src", root / "ink"
    game_folders = {home_folder(p.relative_to(game).as_posix()) for p in sources(game)}
    breaches, seen_known = [], set()

    def report(path, included, why):
        name = path.relative_to(root).as_posix()
        if (name, included) in KNOWN_INCLUDE_BREACHES:
            seen_known.add((name, included))
        else:
            breaches.append(f"{name}: includes \"{included}\": {why}")

    for path in sources(game):
        rel = path.relative_to(game).as_posix()
        rank = game_rank(rel)
        if rank is None:
            breaches.append(f"game/{rel}: folder '{home_folder(rel)}' has no place in the include order "
                            "(add it to tools/include-order/check_includes.py and game/README.md)")
            continue
        for kind, inc in INCLUDE.findall(path.read_text(errors="replace")):
            if kind != '"':
                continue
            if not (game / inc).exists() or inc.split("/")[0] not in game_folders:
                continue
            if minigame(rel) and minigame(inc) and minigame(rel) != minigame(inc):
                report(path, inc, "one minigame does not include another")
                continue
            target = game_rank(inc)
            same_folder = game_folder(inc) == game_folder(rel) or home_folder(inc) == home_folder(rel)
            if same_folder or target is None:
                continue
            if target >= rank:
                report(path, inc, f"'{game_folder(inc)}' is not below '{game_folder(rel)}'")

    for base in (engine_inc, engine_src):
        for path in sources(base):
            rel = path.relative_to(base).as_posix()
            layer = engine_layer(rel)
            for kind, inc in INCLUDE.findall(path.read_text(errors="replace")):
                if kind != '"':
                    continue
                if inc.startswith("engine/"):
                    target_layer = engine_layer(inc[len("engine/"):])
                elif (engine_src / inc).exists() or (path.parent / inc).exists():
                    target_layer = engine_layer(inc) if (engine_src / inc).exists() else layer
                else:
                    first = inc.split("/")[0]
                    if first in game_folders or first in {"story", "ink"}:
                        report(path, inc, "the engine includes nothing of the game")
                    continue
                if target_layer != layer and ENGINE_RANKS[target_layer] >= ENGINE_RANKS[layer]:
                    report(path, inc, f"engine layer '{target_layer}' is not below '{layer}'")

    for path in sources(ink):
        for kind, inc in INCLUDE.findall(path.read_text(errors="replace")):
            first = inc.split("/")[0]
            if kind == '"' and (first == "engine" or first in game_folders):
                report(path, inc, "the ink runtime includes neither the engine nor the game")

    sdl_seen = set()
    for folder in ("engine", "game", "ink", "tools"):
        for path in sources(root / folder):
            name = path.relative_to(root).as_posix()
            parts = pathlib.PurePosixPath(name).parts
            if parts[0] == "engine" and len(parts) > 3 and parts[2 if parts[1] == "src" else 3] in SDL_BACKEND:
                continue
            if SDL_NAME.search(COMMENTS.sub("", path.read_text(errors="replace"))):
                if name in KNOWN_SDL_FILES:
                    sdl_seen.add(name)
                else:
                    breaches.append(f"{name}: names SDL outside the engine's backend folders "
                                    f"({', '.join(sorted(SDL_BACKEND))})")

    for name, inc in sorted(KNOWN_INCLUDE_BREACHES - seen_known):
        if (root / name).exists():
            breaches.append(f"{name}: no longer includes \"{inc}\": take it off the known breaches")
    for name in sorted(KNOWN_SDL_FILES - sdl_seen):
        if (root / name).exists():
            breaches.append(f"{name}: no longer names SDL: take it off the known SDL files")
    return breaches


def main(argv):
    root = argv[1] if len(argv) > 1 else pathlib.Path(__file__).resolve().parents[2]
    breaches = check(root)
    for b in breaches:
        print(b)
    if breaches:
        print(f"{len(breaches)} include-order breach(es)")
        return 1
    print("include order holds")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
