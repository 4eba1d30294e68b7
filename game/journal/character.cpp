/*
 * Reads the character registry from a JSON asset and answers questions about the cast. The lookups
 * go through GetCharacters(), which calls Load() first, so callers need no loading step. Names and
 * roles come from the asset, while reputation and whether a character was met are asked of the
 * published StoryStatus at each call and are not stored here. Bad data is logged and skipped, so
 * callers get a shorter or empty list instead of an exception.
 */
#include "journal/character.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "events/story_status.h"
#include "story/game.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Larkspur::Moonhollow::Data {

namespace {

constexpr int HAPPY_REPUTATION = 50;
constexpr std::size_t RESPECT_COUNT = 3;

// The loaded registry and the parsed asset it was read from: the asset cache
// holds that JSON for as long as its assets live, so a different pointer means
// the registry must be read again.
struct Loaded {
    // Shared ownership keeps the old JSON alive, so its address cannot be reused by a newer asset
    // and mistaken for the same one.
    std::shared_ptr<const nlohmann::json> source;
    std::vector<Character> characters;
    bool loaded = false;
};
Loaded& Instance() {
    static Loaded instance;
    return instance;
}

std::vector<Character> FromJson(const nlohmann::json& root, std::string_view source) {
    std::vector<Character> out;
    const auto list = root.is_object() ? root.find("characters") : root.end();
    if (!root.is_object() || list == root.end() || !list->is_array()) {
        engine::log::Error("The character registry {} has no list of characters", source);
        return out;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& item = (*list)[i];
        Character c;
        try {
            // Thrown to share the catch below with item.value, which throws when a field has the
            // wrong type. A missing field keeps the default from Character, and a bad entry costs
            // only itself, not the list.
            if (!item.is_object()) throw std::invalid_argument("not a record");
            c.displayName = item.value("displayName", c.displayName);
            c.charName = item.value("charName", c.charName);
            c.isLove = item.value("isLove", c.isLove);
            c.isTeacher = item.value("isTeacher", c.isTeacher);
        } catch (const std::exception& e) {
            engine::log::Error("The character registry {} has a bad entry {}: {}", source, i, e.what());
            continue;
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<Character> Met(bool teachers) {
    std::vector<Character> out;
    for (const auto& c : CharacterRegistry::GetCharacters())
        if (c.isTeacher == teachers && c.HasMet()) out.push_back(c);
    return out;
}

}  // namespace

int Character::Reputation() const { return StoryStatus::Current().ReputationOf(charName); }

bool Character::HasMet() const { return StoryStatus::Current().HasMetCharacter(charName); }

// The bounds are 0 and 50: -1 is angry, 0 and 49 are neutral, 50 is happy.
std::string Character::ReputationModifier(int reputation) {
    if (reputation < 0) return "angry";
    if (reputation < HAPPY_REPUTATION) return "neutral";
    return "happy";
}

// Averages the three highest reputations, or all of them when there are fewer. For 80, 10, 45 and
// 30 it takes 80, 45 and 30, whose mean of 51.67 becomes 51.
int Respect(std::vector<int> metReputations) {
    if (metReputations.empty()) return 0;
    std::sort(metReputations.begin(), metReputations.end(), std::greater<>());
    const std::size_t n = std::min(RESPECT_COUNT, metReputations.size());
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += metReputations[i];
    // floor rounds down below zero as well: -5 and -10 average -7.5 and give -8, where a plain
    // cast would give -7.
    return static_cast<int>(std::floor(sum / static_cast<double>(n)));
}

void CharacterRegistry::Load() {
    auto& instance = Instance();
    auto* runtime = engine::Runtime::Current();
    // Without a runtime a list loaded earlier stays in use; the error is logged only if there was
    // none.
    if (!runtime) {
        if (!instance.loaded) engine::log::Error("The character registry cannot be loaded without a running game");
        return;
    }
    auto json = runtime->GetAssets().LoadJson(ASSET_PATH);
    // This also holds when both pointers are null, so an asset that failed to load leaves the
    // empty list as it is.
    if (instance.loaded && json == instance.source) return;
    instance.source = json;
    instance.characters = json ? FromJson(*json, ASSET_PATH) : std::vector<Character>{};
    instance.loaded = true;
}

// The reference is to the shared list, which a later call may refill if the asset changed; copy
// what must outlast that.
const std::vector<Character>& CharacterRegistry::GetCharacters() {
    Load();
    return Instance().characters;
}

// Returns the first match if names repeat. The pointer goes into the shared list and lasts only
// until that list is reloaded.
const Character* CharacterRegistry::GetCharacter(const std::string& charName) {
    for (const auto& c : GetCharacters())
        if (c.charName == charName) return &c;
    engine::log::Error("Character named {} not found!", charName);
    return nullptr;
}

std::vector<Character> CharacterRegistry::GetClassmates() { return Met(false); }
std::vector<Character> CharacterRegistry::GetTeachers() { return Met(true); }

// Characters not yet met are left out, not counted as 0, so they cannot pull the average down.
int CharacterRegistry::GetRespect() {
    std::vector<int> reputations;
    for (const auto& c : GetCharacters())
        if (c.HasMet()) reputations.push_back(c.Reputation());
    return Respect(std::move(reputations));
}

std::vector<Character> CharacterRegistry::Parse(const std::string& jsonText, std::string_view source) {
    // The last two arguments turn exceptions off, so bad text gives a discarded value, and let the
    // JSON contain comments.
    auto json = nlohmann::json::parse(jsonText, nullptr, false, true);
    if (json.is_discarded()) {
        engine::log::Error("The character registry {} is not valid JSON", source);
        return {};
    }
    return FromJson(json, source);
}

}  // namespace Larkspur::Moonhollow::Data

namespace Larkspur::Moonhollow {
int Game::GetRespect() { return Data::CharacterRegistry::GetRespect(); }
}  // namespace Larkspur::Moonhollow
