#include "views/story_link.h"

#include "engine/runtime.h"

#include "story/game.h"

namespace Larkspur::Moonhollow::StoryLink {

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

}  // namespace Larkspur::Moonhollow::StoryLink
