/*
 * Answers the story checks' questions about the game's own data: which scenes, audio clips,
 * minigames, characters and map places exist, and who and what stands in a room. The character
 * list and map plans are read once, when GameFacts is built, while a room is loaded the first time
 * it is asked about and its names are then kept. Data that cannot be read is recorded as absent or
 * as a problem text, so callers can tell it from data that is merely empty.
 */
#include "game_facts.h"

#include "engine/assets.h"

#include "data/enums.h"
#include "data/listings.h"
#include "engine/audio/audio.h"
#include "engine/data_file.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/headless.h"
#include "engine/scene.h"
#include "engine/scene_format.h"
#include "journal/character.h"
#include "util/text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <typeindex>

namespace storycheck {

using Larkspur::Utils::Text::ToLower;

std::vector<MapPlace> MapPlaces(const Larkspur::Moonhollow::MapPlans& plans) {
    std::vector<MapPlace> places;
    for (const auto& plan : plans.Maps())
        for (const auto& place : plan.Places) places.push_back({plan.Scene, place.Name});
    return places;
}

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::string error;
    return engine::data_file::Read(file, error);
}

// No value means the registry could not be read, which differs from an empty list: the explorer
// tests for a cast before calling InCast, so an unreadable registry does not get every speaker
// reported.
std::optional<std::vector<std::string>> ReadCast(const std::filesystem::path& root) {
    auto text = ReadFile(root / "_CharacterRegistry.json");
    if (!text) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& character : Larkspur::Moonhollow::Data::CharacterRegistry::Parse(*text, "_CharacterRegistry"))
        names.push_back(character.charName);
    return names;
}

// Writes reference fields as the referred object's name.
class NameWriter : public engine::FieldWriteContext {
public:
    void ObjectReference(const engine::GameObject* target, nlohmann::json& out) override {
        // An empty reference becomes JSON null, which NameField takes as no name.
        out = target ? nlohmann::json(target->Name()) : nlohmann::json();
    }
    void TemplateReference(const engine::Template& value, nlohmann::json& out) override { out = value.Name(); }
};

// The story name a stage component's field holds: the text itself, or the
// named key of a record.
std::optional<std::string> NameField(const engine::Component& component, const char* field, const char* recordKey) {
    // typeid on the reference gives the component's runtime type, so the field is looked up on the
    // derived class.
    const auto* type = engine::ComponentRegistry::Global().Find(std::type_index(typeid(component)));
    const auto* info = type ? type->FindField(field) : nullptr;
    if (!info) return std::nullopt;
    nlohmann::json value;
    NameWriter writer;
    info->Write(component, value, writer);
    if (value.is_string()) return value.get<std::string>();
    if (value.is_object() && value.contains(recordKey) && value[recordKey].is_string())
        return value[recordKey].get<std::string>();
    return std::nullopt;
}

}  // namespace

// Members are initialised in declaration order, so root_ must stay declared ahead of those built
// from it; assetsRoot is already moved from by then.
GameFacts::GameFacts(std::filesystem::path assetsRoot)
    : root_(std::move(assetsRoot)),
      runner_(std::make_unique<engine::HeadlessRunner>(engine::HeadlessOptions{.AssetsRoot = root_})),
      audio_(engine::CreateRecorderDevice(root_, [] { return 0.0; })),
      cast_(ReadCast(root_)) {
    engine::Assets assets(root_);
    auto json = assets.LoadJson(Larkspur::Moonhollow::MapPlans::ASSET_PATH);
    if (!json) {
        mapsProblem_ = "the map places \"maps.json\" cannot be read";
        return;
    }
    try {
        maps_ = Larkspur::Moonhollow::MapPlans::FromJson(*json);
    } catch (const Larkspur::Moonhollow::RuleError& e) {
        mapsProblem_ = std::string("the map places cannot be read: ") + e.what();
    }
}

GameFacts::~GameFacts() = default;

bool GameFacts::SceneExists(std::string_view name) const { return runner_->Scenes().CanLoad(name); }

bool GameFacts::ClipExists(std::string_view folder, std::string_view name, bool ignoreCase) const {
    if (name.empty()) return false;
    if (audio_->Clip(std::string(folder) + "/" + std::string(name))) return true;
    if (!ignoreCase) return false;
    // With the error code, a folder that cannot be opened ends the loop instead of throwing.
    std::error_code ec;
    std::string wanted = ToLower(name);
    for (auto it = std::filesystem::directory_iterator(root_ / "audio" / folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (ToLower(it->path().stem().string()) == wanted &&
            audio_->Clip(std::string(folder) + "/" + it->path().stem().string()))
            return true;
    return false;
}

bool GameFacts::MusicExists(std::string_view name) const { return ClipExists("music", name, true); }
bool GameFacts::SoundExists(std::string_view name) const { return ClipExists("sfx", name, true); }

// The caller must pass the name in lower case, since only the game's names are lowered here.
bool GameFacts::IsMinigame(std::string_view lowerCaseName) const {
    for (auto game : Larkspur::Moonhollow::Data::Minigames::GetAll())
        if (ToLower(Larkspur::Moonhollow::Data::Name(game)) == lowerCaseName) return true;
    return false;
}

bool GameFacts::InCast(std::string_view charName) const {
    return cast_ && std::find(cast_->begin(), cast_->end(), charName) != cast_->end();
}

bool GameFacts::InCastIgnoringCase(std::string_view name) const {
    if (!cast_) return false;
    std::string wanted = ToLower(name);
    return std::any_of(cast_->begin(), cast_->end(), [&](const std::string& n) { return ToLower(n) == wanted; });
}

const RoomStage& GameFacts::Stage(const std::string& room) const {
    if (auto it = stages_.find(room); it != stages_.end()) return it->second;
    // The entry is made before loading, so a room that fails to load is remembered too and not
    // tried again.
    RoomStage& stage = stages_[room];
    auto& scenes = runner_->Scenes();
    try {
        engine::Scene& scene = scenes.LoadNow(room);
        stage.Loaded = true;
        scene.ForEachObject([&](engine::GameObject& object) {
            for (const auto* component : object.GetComponents<engine::Component>()) {
                std::string type = component->TypeName();
                if (type == "Actor" || type == "TalkerView") {
                    // Names are stored in lower case, so lookups must lower theirs first, as
                    // CheckOnStage does.
                    if (auto name = NameField(*component, "Character", "charName")) stage.Actors.insert(ToLower(*name));
                } else if (type == "Prop") {
                    if (auto name = NameField(*component, "model", "propName")) stage.Props.insert(ToLower(*name));
                }
            }
        });
    } catch (const std::exception& e) { stage.LoadProblem = e.what(); }
    // Runs after a failed load as well; the stage holds copied strings, so nothing in it refers to
    // the unloaded scene.
    scenes.UnloadAll();
    return stage;
}

}  // namespace storycheck
