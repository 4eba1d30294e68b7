#include "explorer.h"

#include "story/parser.h"
#include "util/text.h"

#include <ink/story.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <unordered_set>

namespace storycheck {

using Larkspur::Utils::Parser;
using Larkspur::Utils::Text::ToLower;
using Larkspur::Utils::Text::Trim;

int Utf16Length(std::string_view text) {
    int units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        units += c >= 0xF0 ? 2 : 1;        // four-byte sequences need a surrogate pair
    }
    return units;
}

namespace {

std::string Excerpt(const std::string& text) {
    return text.size() <= 40 ? text : text.substr(0, 37) + "...";
}

// Whether a stopped story ran into its END, which clears the call stack and
// leaves no trace of where it was; a DONE keeps the place it stopped at.
bool ReachedEnd(const std::string& stateJson) {
    auto state = nlohmann::json::parse(stateJson, nullptr, false);
    if (state.is_discarded()) return false;
    auto threads = state.find("th");
    if (threads == state.end() || !threads->is_array()) return false;
    for (const auto& thread : *threads)
        if (thread.is_object() && thread.contains("p")) return false;
    return true;
}

// The map's way outside, taken without a confirmation.
constexpr std::string_view EXTERIOR_WAY = "map.exterior";

class Explorer {
public:
    Explorer(std::string_view json, const StoryIndex& index, const GameFacts& facts, const ExploreOptions& options,
             Report& report)
        : story_(json), index_(index), facts_(facts), options_(options), report_(report), mapWays_(MapWays()) {
        Observe("BackgroundMusicTrack", [this](const ink::Value& v) {
            if (!facts_.MusicExists(v.AsString()))
                report_.AddOnce(where_, fmt::format("no music track named \"{}\"", v.AsString()));
        });
        Observe("time", [this](const ink::Value& v) {
            if (!IsTimeOfDay(v.ToString()))
                report_.Add(where_, fmt::format("\"time\" is set to \"{}\", not a time of day", v.ToString()));
        });
        Observe("showSpeaker", [this](const ink::Value& v) {
            if (v.AsInt() != 0) CheckOnStage(Text("speaker"), "\"showSpeaker\" brings on");
        });
        Observe("JournalDetailOpen", [this](const ink::Value& v) {
            std::string who = Text("JournalCharacter");
            if (v.AsInt() != 0 && facts_.Cast() && !facts_.InCast(who))
                report_.Add(where_, fmt::format("the journal opens the page of \"{}\", who is not in the character registry",
                                                who));
        });
    }

    ExploreResult Run() {
        std::string start = story_.StateToJson();
        Enqueue(start);
        while (!queue_.empty()) {
            if (result_.States >= options_.MaxStates) {
                result_.HitBound = true;
                break;
            }
            std::string state = std::move(queue_.front());
            queue_.pop_front();
            ++result_.States;
            story_.LoadStateJson(state);
            where_.clear();
            if (Play())
                for (auto& next : Successors(true)) Enqueue(std::move(next));
        }
        std::mt19937 random(options_.Seed);
        for (int walk = 0; walk < options_.RandomWalks; ++walk) Walk(random, start);
        if (!result_.HitBound) ReportUnreached();
        return result_;
    }

private:
    void Observe(const char* name, std::function<void(const ink::Value&)> check) {
        if (!story_.HasVariable(name)) return;  // the globals check reports it
        story_.ObserveVariable(name, [check = std::move(check)](const std::string&, const ink::Value& v) { check(v); });
    }

    std::string Text(const char* name) const {
        auto v = story_.GetVariable(name);
        return v ? v->ToString() : "";
    }

    int Int(const char* name) const {
        auto v = story_.GetVariable(name);
        return v ? v->AsInt() : 0;
    }

    void Reach(std::string_view runtimePath) {
        if (runtimePath.empty()) return;
        std::string knot(runtimePath.substr(0, runtimePath.find('.')));
        if (index_.FindKnot(knot)) reached_.insert(knot);
    }

    void Enqueue(std::string state) {
        if (seen_.insert(std::hash<std::string>{}(state)).second) queue_.push_back(std::move(state));
    }

    // Steps to the next stop; false when the story broke on the way.
    bool Play() {
        try {
            while (story_.CanContinue()) {
                std::string path = story_.CurrentPathString();
                if (!path.empty()) {
                    Reach(path);
                    where_ = index_.Where(path);
                }
                std::string line = Trim(story_.Continue());
                for (const auto& error : story_.CurrentErrors()) report_.Add(where_, "runtime error: " + error);
                if (story_.HasError()) return false;
                auto printing = index_.KnotsPrinting(line);
                reached_.insert(printing.begin(), printing.end());
                // A line printed after a divert belongs to the knot that prints it.
                if (printing.size() == 1 && where_.substr(0, where_.find('.')) != printing[0]) where_ = printing[0];
                Line(line);
            }
        } catch (const ink::StoryError& e) {
            report_.Add(where_, fmt::format("runtime error: {}", e.what()));
            return false;
        } catch (const std::exception& e) {
            report_.Add(where_, fmt::format("the game cannot play this line: {}", e.what()));
            return false;
        }
        return true;
    }

    void CheckOnStage(const std::string& who, const char* what) {
        if (who.empty()) return;
        if (facts_.Cast() && !facts_.InCast(who)) {
            report_.Add(where_, fmt::format("{} \"{}\", who is not in the character registry", what, who));
            return;
        }
        std::string room = Text("currentRoom");
        const RoomStage* stage = UsableStage(room, where_, facts_, report_);
        if (stage && !stage->Actors.count(ToLower(who)))
            report_.Add(where_, fmt::format("{} \"{}\", who has no actor in the room \"{}\"", what, who, room));
    }

    void Line(const std::string& line) {
        if (line.empty()) return;
        if (Parser::IsDirective(line)) {
            std::string room = Text("currentRoom");
            CheckDirective(line, where_, room, facts_, report_);
            if (Parser::IsChangeSceneDirective(line) && !facts_.SceneExists(room))
                report_.AddOnce(where_, fmt::format("moves to the room \"{}\", which is not a scene in the build", room));
            if (Parser::IsShowActorDirective(line)) CheckOnStage(Text("speaker"), "\"showactor:\" shows the speaker");
            return;
        }
        std::string speaker = Trim(Parser::Speaker(line));
        std::string shown = line.find(": ") == std::string::npos ? line : Trim(Parser::Speech(line));
        // With the journal open the game shows other characters' lines in its
        // interrupt bubble, so the speaker need not be on stage.
        bool journalOpen = Int("JournalOpen") == 1 || Int("JournalDetailOpen") == 1;
        if (!Parser::IsQuiz(speaker) && !Parser::IsNarrator(speaker) && !Parser::IsProtagonist(speaker)) {
            if (journalOpen) {
                if (facts_.Cast() && !facts_.InCast(speaker))
                    report_.Add(where_, fmt::format("a line is spoken by \"{}\", who is not in the character registry",
                                                    speaker));
            } else {
                CheckOnStage(speaker, "a line is spoken by");
            }
        }
        int length = Utf16Length(shown);
        if (length > options_.MaxLineLength)
            report_.Add(where_, fmt::format("a line of {} characters is longer than the biggest speech bubble shows "
                                            "({}): \"{}\"",
                                            length, options_.MaxLineLength, Excerpt(shown)));
    }

    // The states that can follow the stop the story is at: one per choice, or
    // one per map place while the map is up. With `capped`, nothing once this
    // stop has been branched from PerStopPoint times on the same day and time.
    std::vector<std::string> Successors(bool capped) {
        std::vector<std::string> next;
        std::string saved = story_.StateToJson();
        // The same stop on another day or at another time leads on to other things.
        std::string clock = "|" + Text("day") + "|" + Text("time");
        const auto& choices = story_.CurrentChoices();
        if (!choices.empty()) {
            std::string key = "choices";
            std::vector<std::string> targets;
            for (const auto& c : choices) {
                key += "|" + c.PathStringOnChoice;
                targets.push_back(c.PathStringOnChoice);
            }
            if (capped && ++stops_[key + clock] > options_.PerStopPoint) return next;
            for (std::size_t i = 0; i < targets.size(); ++i) {
                story_.LoadStateJson(saved);
                story_.ChooseChoiceIndex(int(i));
                Reach(targets[i]);
                next.push_back(story_.StateToJson());
            }
            return next;
        }
        if (ReachedEnd(saved)) return next;
        if (Int("showMap") != 0) {
            if (capped && ++stops_["map|" + where_ + clock] > options_.PerStopPoint) return next;
            for (const auto& way : mapWays_) {
                story_.LoadStateJson(saved);
                if (TakeMapWay(way)) next.push_back(story_.StateToJson());
            }
            return next;
        }
        report_.Add(where_, "dead end: the story stops here with no choice, no map and no END");
        return next;
    }

    // Where the map can send the story: each place's passage (a missing one is
    // reported by the map check), then the way outside.
    std::vector<std::string> MapWays() const {
        std::vector<std::string> ways;
        for (const auto& place : MapPlaces())
            if (index_.HasPath(place.Name + "Map")) ways.push_back(place.Name + "Map");
        if (index_.HasPath("map", "exterior")) ways.emplace_back(EXTERIOR_WAY);
        return ways;
    }

    // Follows a way off the map as the game does: a place's button is pressed
    // and confirmed before the story goes to its passage. False when the story
    // refuses the way.
    bool TakeMapWay(const std::string& way) {
        if (way != EXTERIOR_WAY) {
            auto confirm = story_.GetVariable("showMapConfirmation");
            story_.SetVariable("showMapConfirmation",
                               confirm && confirm->IsBool() ? ink::Value::Bool(true) : ink::Value::Int(1));
        }
        try {
            story_.ChoosePathString(way);
        } catch (const ink::StoryError& e) {
            report_.Add(where_, fmt::format("runtime error going to \"{}\": {}", way, e.what()));
            return false;
        }
        Reach(way);
        return true;
    }

    // Plays from the start to the end taking random turns, to reach what only a
    // long run of particular choices opens up. Plays on the live story: no
    // state is saved on the way.
    void Walk(std::mt19937& random, const std::string& start) {
        auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
        story_.LoadStateJson(start);
        where_.clear();
        for (int step = 0; step < options_.MaxWalkSteps; ++step) {
            if (!Play()) return;
            const auto& choices = story_.CurrentChoices();
            if (!choices.empty()) {
                std::size_t i = pick(choices.size());
                Reach(choices[i].PathStringOnChoice);
                story_.ChooseChoiceIndex(int(i));
                continue;
            }
            if (ReachedEnd(story_.StateToJson())) return;
            if (Int("showMap") == 0) return;  // a dead end, reported when it was met breadth-first
            if (mapWays_.empty() || !TakeMapWay(mapWays_[pick(mapWays_.size())])) return;
        }
    }

    void ReportUnreached() {
        // Knots that print nothing of their own (functions, stage and clock
        // helpers) count as reached when a reached knot uses them.
        reached_.insert(index_.StartRefers().begin(), index_.StartRefers().end());
        bool grew = true;
        while (grew) {
            grew = false;
            for (const auto& knot : index_.Knots()) {
                if (!reached_.count(knot.Name)) continue;
                for (const auto& target : knot.Refers) {
                    const Knot* t = index_.FindKnot(target);
                    if (t && !t->HasText && reached_.insert(target).second) grew = true;
                }
            }
        }
        for (const auto& knot : index_.Knots())
            if (!reached_.count(knot.Name)) report_.Add(knot.Name, "knot never reached");
    }

    ink::Story story_;
    const StoryIndex& index_;
    const GameFacts& facts_;
    const ExploreOptions& options_;
    Report& report_;
    ExploreResult result_;
    std::string where_;
    std::deque<std::string> queue_;
    std::unordered_set<std::size_t> seen_;
    std::map<std::string, int> stops_;
    std::set<std::string> reached_;
    const std::vector<std::string> mapWays_;  // the index does not change while exploring
};

}  // namespace

ExploreResult Explore(std::string_view compiledJson, const StoryIndex& index, const GameFacts& facts,
                      const ExploreOptions& options, Report& report) {
    return Explorer(compiledJson, index, facts, options, report).Run();
}

}  // namespace storycheck
