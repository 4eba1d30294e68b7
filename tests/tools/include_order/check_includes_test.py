"""The include-order check finds a breach planted in a small tree, and passes the same tree clean."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "tools/include-order"))
import check_includes  # noqa: E402

# A small tree that keeps the order: each layer includes only what is below it.
CLEAN = {
    "game/util/text.h": "#pragma once\n",
    "game/data/enums.h": '#include "util/text.h"\n',
    "game/events/ui_events.h": '#include "data/enums.h"\n#include "engine/event.h"\n',
    "game/scenes/scene_controller.h": '#include "events/ui_events.h"\n#include "map/map_events.h"\n',
    "game/views/view.h": '#include "scenes/scene_controller.h"\n',
    "game/stage/actor.h": '#include "views/view.h"\n#include "journal/character.h"\n',
    "game/story/game.h": '#include "scenes/scene_controller.h"\n#include "journal/journal_events.h"\n',
    "game/journal/character.h": "#include <string>\n",
    "game/journal/journal_events.h": '#include "data/enums.h"\n',
    "game/journal/handbook.cpp": '#include "story/game.h"\n#include "views/view.h"\n',
    "game/map/map_events.h": '#include "engine/event.h"\n',
    "game/menus/menu.h": '#include "journal/journal_events.h"\n#include "saves/save_load.h"\n',
    "game/views/menu_view.h": '#include "views/view.h"\n',
    "game/saves/save_load.h": '#include "views/menu_view.h"\n#include "story/game.h"\n',
    "game/minigames/game_over_view.h": '#include "minigames/hexblast/spells.h"\n#include "menus/menu.h"\n',
    "game/minigames/hexblast/spells.h": '#include "minigames/game_over_view.h"\n',
    "game/main.cpp": '#include "menus/menu.h"\n',
    "engine/include/engine/event.h": "#pragma once\n",
    "engine/include/engine/render/renderer.h": '#include "engine/event.h"\nstruct SDL_Renderer;\n',
    "engine/include/engine/ui/canvas.h": '#include "engine/render/renderer.h"\n',
    "engine/src/platform/sdl_input.cpp": "#include <SDL.h>\n#include \"engine/ui/canvas.h\"\n",
    "engine/src/ui/button.cpp": "// drawn through SDL_RenderPresent, said in a comment only\n",
    "ink/src/story.cpp": '#include "ink/story.h"\n',
    "ink/include/ink/story.h": "#pragma once\n",
}


class PlantedBreaches(unittest.TestCase):
    def run_check(self, planted):
        with tempfile.TemporaryDirectory() as root:
            for name, text in {**CLEAN, **planted}.items():
                path = pathlib.Path(root) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            return check_includes.check(root)

    def test_clean_tree_passes(self):
        self.assertEqual(self.run_check({}), [])

    def test_each_planted_breach_is_reported(self):
        cases = [
            ("a view reaching up to the driver", {"game/views/link.cpp": '#include "story/game.h"\n'},
             "game/views/link.cpp: includes \"story/game.h\""),
            ("scenes and story in a cycle", {"game/scenes/opener.cpp": '#include "story/game.h"\n'},
             "game/scenes/opener.cpp: includes \"story/game.h\""),
            ("siblings of one rank", {"game/journal/page.cpp": '#include "map/map.h"\n', "game/map/map.h": ""},
             "game/journal/page.cpp: includes \"map/map.h\""),
            ("a hub header including its folder", {"game/map/map_events.h": '#include "map/map.h"\n#include "story/game.h"\n',
                                                   "game/map/map.h": ""},
             "game/map/map_events.h: includes \"story/game.h\""),
            ("one minigame including the other", {"game/minigames/hexblast/spells.cpp": '#include "minigames/fizzlepop/deck.h"\n',
                                                  "game/minigames/fizzlepop/deck.h": ""},
             "one minigame does not include another"),
            ("a folder with no place", {"game/quests/quest.cpp": '#include "data/enums.h"\n'},
             "folder 'quests' has no place"),
            ("the engine including the game", {"engine/src/core/runtime.cpp": '#include "story/game.h"\n'},
             "the engine includes nothing of the game"),
            ("an inner engine layer reaching up", {"engine/src/render/draw.cpp": '#include "engine/ui/canvas.h"\n'},
             "engine layer 'ui' is not below 'render'"),
            ("the ink runtime including the engine", {"ink/src/value.cpp": '#include "engine/event.h"\n'},
             "the ink runtime includes neither"),
            ("SDL named in the game", {"game/views/view.cpp": "#include <SDL.h>\n"},
             "game/views/view.cpp: names SDL outside"),
            ("SDL named in an engine layer above the backend", {"engine/src/ui/image.cpp": "void F(SDL_Surface*);\n"},
             "engine/src/ui/image.cpp: names SDL outside"),
        ]
        for what, planted, expected in cases:
            with self.subTest(what):
                breaches = self.run_check(planted)
                self.assertTrue(any(expected in b for b in breaches), f"{expected!r} not in {breaches}")

    def test_a_known_breach_that_went_away_must_leave_the_list(self):
        breaches = self.run_check({"engine/src/scene_shot.cpp": "// no SDL_ here but in a comment\n"})
        self.assertIn("engine/src/scene_shot.cpp: no longer names SDL: take it off the known SDL files", breaches)


if __name__ == "__main__":
    unittest.main()
