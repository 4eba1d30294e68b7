/*
 * Plays the compiled story and reports what would look wrong to a player: speakers off stage or
 * not yet met, missing mood tags, repeated passages, rooms without their own music. PlayRuns
 * drives the watcher, whose Line brings the stage and reputations up to date before it judges the
 * text. Stage, passages and reputations belong to one run and are cleared in BeginRun; rooms
 * already checked carry over. Music is asked of a second copy of the story, so the played one
 * keeps its state.
 */
#include "content_checks.h"

#include "story/parser.h"
#include "util/text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace storycheck {

using Larkspur::Utils::Parser;
using Larkspur::Utils::Text::Trim;

namespace {

std::string Text(const ink::Story& story, const char* name) {
    auto v = story.GetVariable(name);
    return v ? v->ToString() : "";
}

// An absent variable reads as 0, so a story without the journal flags counts as having the journal
// closed.
int Int(const ink::Story& story, const std::string& name) {
    auto v = story.GetVariable(name);
    return v && v->IsInt() ? v->AsInt() : 0;
}

// Each room's own track, from the room list; empty when there is none.
std::map<std::string, std::string> RoomTracks(const GameFacts& facts) {
    std::map<std::string, std::string> tracks;
    std::ifstream in(facts.AssetsRoot() / "rooms.json");
    if (!in) return tracks;
    // With exceptions turned off, broken JSON comes back as a discarded value, and the room list
    // is then treated as empty.
    auto rooms = nlohmann::json::parse(in, nullptr, false);
    if (rooms.is_discarded() || !rooms.contains("rooms") || !rooms["rooms"].is_array()) return tracks;
    for (const auto& room : rooms["rooms"])
        if (room.is_object() && room.contains("scene") && room.contains("music") && room["scene"].is_string() &&
            room["music"].is_string())
            tracks[room["scene"].get<std::string>()] = room["music"].get<std::string>();
    return tracks;
}

class ContentWatcher : public RunWatcher {
public:
    ContentWatcher(ink::Story& musicStory, const GameFacts& facts, Report& report)
        : music_(musicStory), facts_(facts), report_(report), tracks_(RoomTracks(facts)) {
        // The track given for a nameless room is taken as the default. A story without room_music
        // leaves fallback_ unset, which turns RoomMusic off.
        if (music_.HasFunction("room_music")) fallback_ = Track("");
    }

    // Repeats and reputation gains are judged within one run, so a passage met again in the next
    // run is no repeat.
    void BeginRun() override {
        onStage_.clear();
        passages_.clear();
        current_.Where.clear();
        current_.Lines.clear();
        reputation_.clear();
    }

    void Line(const RunLine& line, const ink::Story& story) override {
        if (line.Directive) {
            Directive(line, story);
            return;
        }
        // Comes before the stage check below, so that a speaker whose flag was set since the last
        // line already counts as present.
        FollowSpeakerFlag(story);
        ReputationGains(line.Where, story);
        if (line.Echo) return;
        Passage(line);
        const bool journalOpen = Int(story, "JournalOpen") == 1 || Int(story, "JournalDetailOpen") == 1;
        std::string speaker = Trim(Parser::Speaker(line.Text));
        if (Parser::IsProtagonist(speaker)) {
            if (line.Tags.empty())
                report_.Add(line.Where,
                            fmt::format("a line of {} has no mood tag: \"{}\"", speaker, Excerpt(line.Text)));
        } else if (!Parser::IsNarrator(speaker) && !Parser::IsQuiz(speaker) && !journalOpen && facts_.InCast(speaker)) {
            if (!onStage_.count(speaker))
                report_.Add(line.Where, fmt::format("\"{}\" speaks while not on stage", speaker));
            Met(line.Where, speaker, story, "speaks");
        }
        // Silent characters count too, so an unmet speaker who is on stage gets two problems, one
        // for each wording.
        for (const auto& who : onStage_) Met(line.Where, who, story, "is on stage");
    }

    // No further line comes to end the last visit, so it is closed here.
    void EndRun(const ink::Story&, bool) override { ClosePassage(); }

private:
    struct Visit {
        std::string Where;
        std::vector<std::string> Lines;
    };

    static std::string Excerpt(const std::string& text) {
        return text.size() <= 40 ? text : text.substr(0, 37) + "...";
    }

    std::string Track(const std::string& room) {
        try {
            auto v = music_.EvaluateFunction("room_music", {ink::Value::String(room)});
            return v.ToString();
        } catch (const std::exception&) { return ""; }
    }

    void Directive(const RunLine& line, const ink::Story& story) {
        const std::string& text = line.Text;
        if (Parser::IsChangeSceneDirective(text)) {
            onStage_.clear();
            RoomMusic(line.Where, Text(story, "currentRoom"));
        } else if (Parser::IsShowActorDirective(text)) {
            std::string who = Text(story, "speaker");
            if (!who.empty()) onStage_.insert(who);
        } else if (Parser::IsHideActorDirective(text)) {
            std::string name = Parser::GetSpeakerName(text);  // lower case
            for (auto it = onStage_.begin(); it != onStage_.end();)
                it = Larkspur::Utils::Text::ToLower(*it) == name ? onStage_.erase(it) : std::next(it);
        }
        // Done last, so the flag has the final word: a scene change empties the stage, but a
        // speaker with "showSpeaker" set is back on it at once.
        FollowSpeakerFlag(story);
    }

    // The game shows the current speaker while "showSpeaker" is set and hides
    // them when it is cleared.
    void FollowSpeakerFlag(const ink::Story& story) {
        // Only the current speaker is touched: when "speaker" moves on to someone else, the one
        // before stays on stage until hidden or the scene changes.
        std::string who = Text(story, "speaker");
        if (who.empty()) return;
        if (Int(story, "showSpeaker") != 0)
            onStage_.insert(who);
        else
            onStage_.erase(who);
    }

    void RoomMusic(const std::string& where, const std::string& room) {
        // The insert stands last, so a room is marked only when it can be checked, and then once
        // for all the runs.
        if (!fallback_ || room.empty() || !checkedRooms_.insert(room).second) return;
        std::string track = Track(room);
        auto own = tracks_.find(room);
        // With "calm" as the default, a room that gets "calm" passes if rooms.json also gives it
        // "calm", and is reported if the list has another track or none.
        if (track == *fallback_ && (own == tracks_.end() || own->second != track))
            report_.Add(where, fmt::format("the room \"{}\" has no music of its own in room_music", room));
    }

    void Met(const std::string& where, const std::string& who, const ink::Story& story, const char* what) {
        if (Parser::IsProtagonist(who) || !facts_.InCast(who) || story.ListContains("Acquaintances", who)) return;
        report_.Add(where, fmt::format("\"{}\" {} without having been met", who, what));
    }

    void ReputationGains(const std::string& where, const ink::Story& story) {
        if (!facts_.Cast()) return;
        if (!reputations_) {
            // Who has a reputation does not change during the runs: find them once.
            reputations_.emplace();
            for (const auto& who : *facts_.Cast())
                if (!Parser::IsProtagonist(who) && story.HasVariable(who + "Reputation"))
                    reputations_->emplace_back(who, who + "Reputation");
        }
        for (const auto& [who, name] : *reputations_) {
            int now = Int(story, name);
            // The first sight in a run only sets the base: 2 is stored, a later 3 is a gain, and a
            // further 3 is not. Losses lower the base without a report.
            auto [it, fresh] = reputation_.try_emplace(who, now);
            if (!fresh && now > it->second && !story.ListContains("Acquaintances", who))
                report_.Add(where, fmt::format("\"{}\" gains reputation without having been met", who));
            it->second = now;
        }
    }

    // Consecutive lines of one passage make a visit; a run that sees the
    // same visit of three lines or more twice shows the player a repeat (a
    // place's opening line and a greeting may well come round again).
    void Passage(const RunLine& line) {
        // Directives and echoes do not get here, so they do not split a visit; neither does a
        // passage that leads straight back into itself.
        if (line.Where != current_.Where) ClosePassage();
        current_.Where = line.Where;
        current_.Lines.push_back(line.Text);
    }

    void ClosePassage() {
        if (current_.Lines.size() >= 3 && !current_.Where.empty()) {
            auto& seen = passages_[current_.Where];
            // All the lines must match in order: a visit of A, B, C followed by one of A, B, D is
            // no repeat.
            if (seen.count(current_.Lines))
                report_.Add(current_.Where, "a run reaches this passage twice with exactly the same lines");
            seen.insert(current_.Lines);
        }
        current_.Where.clear();
        current_.Lines.clear();
    }

    ink::Story& music_;
    const GameFacts& facts_;
    Report& report_;
    std::map<std::string, std::string> tracks_;
    std::optional<std::string> fallback_;
    std::set<std::string> checkedRooms_;
    std::set<std::string> onStage_;
    std::map<std::string, std::set<std::vector<std::string>>> passages_;
    Visit current_;
    std::map<std::string, int> reputation_;
    std::optional<std::vector<std::pair<std::string, std::string>>> reputations_;  // who, their variable
};

}  // namespace

void CheckContent(std::string_view compiledJson, const StoryIndex& index, const GameFacts& facts,
                  const RunOptions& options, Report& report) {
    ink::Story musicStory(compiledJson);
    ContentWatcher watcher(musicStory, facts, report);
    RunOptions runs = options;
    runs.StopAtARepeat = true;  // the problems of a repeated run are those already reported
    PlayRuns(compiledJson, index, runs, watcher);
}

}  // namespace storycheck
