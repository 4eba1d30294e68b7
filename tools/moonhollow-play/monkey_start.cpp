/*
 * Turns a start point's name into a test on the running game, then has a QaPlayer play its route
 * until that test holds. ParseStartPoint packs the test into StartPoint::Reached, and TravelTo
 * passes it on as StopWhen. TravelTo asks it once more after the run, since a finished run alone
 * does not tell whether the point came or the story ended first.
 */
#include "monkey_start.h"

#include "play_backend.h"
#include "qa_map.h"
#include "qa_player.h"

#include "engine/graphics.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "scenes/scene_controller.h"
#include "story/game.h"
#include "story/game_script.h"

#include <charconv>

namespace Larkspur::Moonhollow::Play {

namespace {

// The scene is loaded (active, or an overlay) and nothing is switching or fading.
bool Up(engine::Runtime& runtime, const std::string& scene) {
    auto* controller = SceneControl::SceneController::Instance();
    if (controller && (controller->IsSwitching() || (controller->Fader && controller->Fader->isFading()))) return false;
    return runtime.Scenes().IsLoaded(scene);
}

bool MapUp(engine::Runtime& runtime, const std::string& scene) {
    auto* active = runtime.Scenes().ActiveScene();
    // A waiting map does not say which map it is, so the active scene's name tells Interior from
    // Exterior.
    return active && active->Name() == scene && MapTraveller::MapWaiting(runtime);
}

}  // namespace

int StoryDay() {
    auto* game = Game::Instance();
    auto* script = game ? game->script() : nullptr;
    if (!script || !script->Declares("day")) return 0;
    const std::string day = script->GetVar("day");
    int n = 0;
    // from_chars leaves n alone when no number leads the text, so that too gives 0, which no day:N
    // accepts since N is at least 1.
    std::from_chars(day.data(), day.data() + day.size(), n);
    return n;
}

std::optional<StartPoint> ParseStartPoint(const std::string& text) {
    StartPoint point;
    point.Name = text;
    // The name is captured by value because Reached outlives this call.
    auto scene = [](std::string name) { return [name](engine::Runtime& r) { return Up(r, name); }; };
    if (text == "map") {
        point.Reached = [](engine::Runtime& r) { return MapUp(r, "Interior"); };
    } else if (text == "exterior") {
        // A place outside: the route takes the way out to reach it.
        point.Places = {"PracticeField"};
        point.Reached = [](engine::Runtime& r) { return MapUp(r, "Exterior"); };
    } else if (text == "spells") {
        point.Reached = scene("Hexblast");
    } else if (text == "duel") {
        point.Reached = scene("Fizzlepop");
    } else if (text == "journal") {
        point.JournalAt = 1;
        point.Reached = scene("_CharacterSheet");
    } else if (text == "end") {
        point.Reached = scene("_GameOver");
    } else if (text.rfind("day:", 0) == 0) {
        int day = 0;
        const char* first = text.data() + 4;
        const char* last = text.data() + text.size();
        auto r = std::from_chars(first, last, day);
        // The whole rest must be a number: "day:12" passes, while "day:", "day:3x" and "day:0" are
        // refused.
        if (r.ec != std::errc() || r.ptr != last || day < 1) return std::nullopt;
        point.Reached = [day](engine::Runtime&) { return StoryDay() >= day; };
    } else if (text.rfind("scene:", 0) == 0 && text.size() > 6) {
        // The name is not checked against real scenes: a misspelt one parses, and shows only when
        // the route ends without it.
        point.Reached = scene(text.substr(6));
    } else {
        return std::nullopt;
    }
    return point;
}

bool TravelTo(const StartPoint& point, const std::string& protagonist, const std::filesystem::path& assets,
              PlayBackend& backend, std::FILE* trace, std::string& why) {
    PlayOptions route;
    route.AssetsRoot = assets;
    route.Protagonist = protagonist;
    route.Places = point.Places;
    route.JournalAt = point.JournalAt;
    route.StopWhen = point.Reached;
    auto* graphics = backend.Graphics();
    // The route only has to get there: its frames are run, not drawn.
    if (graphics) graphics->SetDrawing(false);
    PlayResult result;
    {
        // The player is gone at the closing brace, before drawing comes back on.
        QaPlayer player(route, trace, backend);
        result = player.Run();
    }
    if (graphics) graphics->SetDrawing(true);
    if (result.Finished && !point.Reached(backend.Runtime())) {
        why = "the story ended before it came";
        return false;
    }
    if (!result.Finished) why = result.Reason;
    return result.Finished;
}

}  // namespace Larkspur::Moonhollow::Play
