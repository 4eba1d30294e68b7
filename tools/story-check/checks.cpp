/*
 * Holds a compiled story against the facts of the game: its globals, literal directives and
 * assignments, map passages and list of acquaintances. The checks do not stop at a problem but add
 * it to the caller's Report, which drops repeats and keeps the order found. CheckLiterals sends
 * whole directive lines through CheckDirective without a room; a caller that knows the room gets
 * props and actors checked too, against the stage UsableStage returns.
 */
#include "checks.h"

#include "data/enums.h"
#include "data/listings.h"
#include "story/errors.h"
#include "story/parser.h"
#include "util/text.h"

#include <ink/story.h>

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace storycheck {

using Larkspur::Utils::Parser;
using Larkspur::Utils::Text::ToLower;

// The same message at two places makes two problems; only an equal pair of place and message is
// dropped. The set gets copies, so both strings are still whole when they are moved into the list.
void Report::Add(std::string where, std::string message) {
    if (!seen_.emplace(where, message).second) return;
    problems_.push_back({std::move(where), std::move(message)});
}

// Keyed by the message alone: a clip missing in knots "a" and "b" is listed for "a" if that is met
// first, and "b" is not named. Messages given straight to Add are not remembered here.
void Report::AddOnce(std::string where, std::string message) {
    if (!seenMessages_.insert(message).second) return;
    Add(std::move(where), std::move(message));
}

std::string Report::Format(const Problem& problem) {
    return fmt::format("{}: {}", problem.Where.empty() ? "story" : problem.Where, problem.Message);
}

namespace {

enum class Kind { Text, Int, Flag, List };

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Text:
        return "text";
    case Kind::Int:
        return "an integer";
    case Kind::Flag:
        return "a flag (the integer 0 or 1)";
    case Kind::List:
        return "a list";
    }
    return "";
}

bool Fits(const ink::Value& value, Kind kind) {
    switch (kind) {
    case Kind::Text:
        return value.IsString();
    case Kind::Int:
        return value.IsInt();
    case Kind::Flag:
        // A story may declare a flag as a boolean or as a number, so both pass; the integer 2 does
        // not.
        return value.IsBool() || (value.IsInt() && (value.AsInt() == 0 || value.AsInt() == 1));
    case Kind::List:
        return value.IsList();
    }
    return false;
}

struct Global {
    std::string Name;
    Kind Type;
};

std::vector<Global> ContractGlobals() {
    std::vector<Global> globals = {
        {"currentRoom", Kind::Text},
        {"time", Kind::Text},
        {"day", Kind::Int},
        {"showMap", Kind::Flag},
        {"showMapConfirmation", Kind::Flag},
        {"showSpeaker", Kind::Flag},
        {"JournalOpen", Kind::Flag},
        {"JournalDetailOpen", Kind::Flag},
        {"JournalCharacter", Kind::Text},
        {"BackgroundMusicTrack", Kind::Text},
        {"speaker", Kind::Text},
        {"speakerMood", Kind::Text},
        {"PLAYER", Kind::Text},
        {"Acquaintances", Kind::List},
    };
    // One integer per attribute, taken from the game's own list, so an attribute added there
    // becomes a required global here with no edit.
    for (auto stat : Larkspur::Moonhollow::Data::Attributes::GetAll())
        globals.push_back({std::string(Larkspur::Moonhollow::Data::Name(stat)), Kind::Int});
    return globals;
}

// An absent variable is a problem only when required, but an optional one that does exist must
// still have the right type. The place is left empty because a global belongs to the story as a
// whole.
void CheckType(const ink::Story& story, const std::string& name, Kind kind, bool required, Report& report) {
    auto value = story.GetVariable(name);
    if (!value) {
        if (required)
            report.Add("", fmt::format("global \"{}\" is not declared; the game needs it as {}", name, KindName(kind)));
        return;
    }
    if (!Fits(*value, kind))
        report.Add("", fmt::format("global \"{}\" is declared as \"{}\"; the game needs {}", name, value->ToString(),
                                   KindName(kind)));
}

}  // namespace

bool IsTimeOfDay(std::string_view name) {
    const auto& names = Larkspur::Moonhollow::DAY_TIME_NAMES;
    return std::find(names.begin(), names.end(), name) != names.end();
}

void CheckGlobals(const ink::Story& story, const GameFacts& facts, Report& report) {
    for (const auto& global : ContractGlobals()) CheckType(story, global.Name, global.Type, true, report);
    if (facts.Cast())
        for (const auto& name : *facts.Cast()) {
            // For a cast member "Wren" the story must have "WrenReputation", while "wrenevent",
            // all in lower case, may be absent.
            CheckType(story, name + "Reputation", Kind::Int, true, report);
            CheckType(story, ToLower(name + "event"), Kind::Int, false, report);
        }
    // A missing or wrongly typed value was reported by the loop above, so only a string is looked
    // at here, and one problem does not show up twice.
    if (auto player = story.GetVariable("PLAYER");
        player && player->IsString() && !Larkspur::Moonhollow::Data::ParseProtagonist(player->AsString()))
        report.Add("", fmt::format("\"PLAYER\" is \"{}\", not a protagonist's name", player->AsString()));
    if (auto time = story.GetVariable("time"); time && time->IsString() && !IsTimeOfDay(time->AsString()))
        report.Add("", fmt::format("\"time\" starts as \"{}\", not a time of day", time->AsString()));
}

// Null means there is no stage to check against, which is not always a problem: an empty or
// unknown room gives null silently. Callers skip their prop and actor checks then.
const RoomStage* UsableStage(const std::string& room, const std::string& where, const GameFacts& facts,
                             Report& report) {
    if (room.empty() || !facts.SceneExists(room)) return nullptr;
    const RoomStage& stage = facts.Stage(room);
    if (!stage.Loaded) {
        // The message names the room and not the directive, so a scene that does not load is
        // listed once however many lines play in it.
        report.AddOnce(where, fmt::format("the scene of the room \"{}\" does not load: {}", room, stage.LoadProblem));
        return nullptr;
    }
    return &stage;
}

void CheckDirective(const std::string& line, const std::string& where, const std::string& room, const GameFacts& facts,
                    Report& report) {
    auto tokens = Parser::ParseDirective(line);
    const std::string& keyword = tokens[0];
    if (keyword == "showjournal") return;
    // The colon is part of the keyword: "sound" without it is unknown.
    static const std::set<std::string> WITH_ARGUMENT = {
        "changescene:", "sound:", "show:", "hide:", "showactor:", "hideactor:", "playminigame:"};
    if (!WITH_ARGUMENT.count(keyword)) {
        report.Add(where, fmt::format("unknown directive \"{}\" in \"{}\"", keyword, line));
        return;
    }
    if (tokens.size() < 2) {
        report.Add(where, fmt::format("directive \"{}\" has no argument", line));
        return;
    }
    const std::string& argument = tokens[1];
    if (argument.empty()) {
        report.Add(where, fmt::format("directive \"{}\" has an empty argument (two blanks after the keyword?)", line));
        return;
    }
    if (keyword == "changescene:") {
        try {
            // Called only for what it throws; the delay itself is dropped.
            Parser::GetSceneDelay(line);
        } catch (const Larkspur::Utils::FormatError&) {
            report.Add(where, fmt::format("scene delay \"{}\" in \"{}\" is not a whole number", argument, line));
        } catch (const std::out_of_range&) {
            report.Add(where, fmt::format("scene delay \"{}\" in \"{}\" is out of range", argument, line));
        }
    } else if (keyword == "sound:") {
        if (!facts.SoundExists(argument)) report.AddOnce(where, fmt::format("no sound clip named \"{}\"", argument));
    } else if (keyword == "playminigame:") {
        if (!facts.IsMinigame(argument)) report.AddOnce(where, fmt::format("no minigame named \"{}\"", argument));
    } else if (keyword == "showactor:" || keyword == "hideactor:") {
        // Someone outside the registry is reported for that alone, not again as missing from the
        // room. With no registry the stage check still runs.
        if (facts.Cast() && !facts.InCastIgnoringCase(argument))
            report.Add(where, fmt::format("\"{}\" names \"{}\", who is not in the character registry", line, argument));
        else if (const RoomStage* stage = UsableStage(room, where, facts, report)) {
            if (!stage->Actors.count(argument))
                report.Add(where, fmt::format("no actor \"{}\" in the room \"{}\"", argument, room));
        }
    } else if (keyword == "show:" || keyword == "hide:") {
        // Props have no registry to be looked up in, so with an empty room nothing is tested here.
        if (const RoomStage* stage = UsableStage(room, where, facts, report)) {
            if (!stage->Props.count(argument))
                report.Add(where, fmt::format("no prop \"{}\" in the room \"{}\"", argument, room));
        }
    }
}

void CheckLiterals(const StoryIndex& index, const GameFacts& facts, Report& report) {
    for (const auto& line : index.DirectiveLines()) {
        std::string text = line.Text;
        // A line finished by printed values is checked when the story is played.
        if (!line.Whole) continue;
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
        // Blanks at the end are gone by now, so "sound: " arrives as "sound:". The room is empty
        // because a line taken from the index does not tell which room the story is in when it is
        // reached.
        CheckDirective(text, line.Where, "", facts, report);
    }
    // An empty speaker or journal character is accepted, as it only clears the variable. These
    // problems go through Add, so a wrong track is listed at each place that sets it.
    for (const auto& set : index.Assignments()) {
        if (set.Variable == "currentRoom" && !facts.SceneExists(set.Text))
            report.Add(set.Where, fmt::format("moves to the room \"{}\", which is not a scene in the build", set.Text));
        else if (set.Variable == "BackgroundMusicTrack" && !facts.MusicExists(set.Text))
            report.Add(set.Where, fmt::format("no music track named \"{}\"", set.Text));
        else if ((set.Variable == "speaker" || set.Variable == "JournalCharacter") && !set.Text.empty() &&
                 facts.Cast() && !facts.InCast(set.Text))
            report.Add(set.Where, fmt::format("\"{}\" is set to \"{}\", who is not in the character registry",
                                              set.Variable, set.Text));
    }
}

void CheckMapPassages(const StoryIndex& index, const GameFacts& facts, Report& report) {
    if (!facts.Maps()) {
        // With no maps there are no places to ask for, so this one problem stands for the whole
        // check, "map.exterior" included.
        report.Add("", facts.MapsProblem());
        return;
    }
    for (const auto& place : MapPlaces(*facts.Maps()))
        if (!index.HasPath(place.Name + "Map"))
            report.Add("", fmt::format("the {} map's place \"{}\" has no passage \"{}Map\"", ToLower(place.Map),
                                       place.Name, place.Name));
    if (!index.HasPath("map", "exterior")) report.Add("", "no passage \"map.exterior\" for the way outside");
}

void CheckAcquaintances(const StoryIndex& index, const GameFacts& facts, Report& report) {
    if (!facts.Cast()) {
        // CheckGlobals and CheckLiterals pass over a missing registry in silence, so it is
        // reported here.
        report.Add("", "the character registry \"_CharacterRegistry\" cannot be read");
        return;
    }
    auto list = index.Lists().find("Acquaintances");
    if (list == index.Lists().end()) return;  // the globals check reports a missing list
    for (const auto& item : list->second)
        if (!facts.InCast(item))
            report.Add("", fmt::format("\"Acquaintances\" item \"{}\" is not in the character registry", item));
}

}  // namespace storycheck
