#include "views/story_link.h"

#include "engine/runtime.h"

#if __has_include("story/game.h")
#include "story/game.h"
#define MOONHOLLOW_HAS_STORY_DRIVER 1
#endif

namespace Larkspur::Moonhollow::StoryLink {

#ifdef MOONHOLLOW_HAS_STORY_DRIVER
namespace {
// The live driver, without making one: views must not start a story driver of their own.
Game* Driver() {
    static engine::Handle<Game> cached;
    if (!cached) {
        auto* runtime = engine::Runtime::Current();
        cached = runtime ? runtime->Scenes().FindFirstActive<Game>() : nullptr;
    }
    return cached.Get();
}

GameScript* LoadedScript() {
    Game* game = Driver();
    GameScript* script = game ? game->script() : nullptr;
    return script && script->IsLoaded() ? script : nullptr;
}
}  // namespace

std::string CurrentPlayer() {
    GameScript* script = LoadedScript();
    return script ? script->currentPlayer() : std::string();
}

bool MapOpen() {
    Game* game = Driver();
    State::GameState* state = game ? Game::State() : nullptr;
    return state && state->MapOpen();
}

std::size_t ChoiceCount() {
    GameScript* script = LoadedScript();
    return script ? script->currentChoices().size() : 0;
}
#else
std::string CurrentPlayer() { return {}; }
bool MapOpen() { return false; }
std::size_t ChoiceCount() { return 0; }
#endif

}  // namespace Larkspur::Moonhollow::StoryLink
