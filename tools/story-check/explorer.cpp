#include "explorer.h"

#include "map_ways.h"
#include "story/parser.h"
#include "util/text.h"

#include <ink/story.h>

#include <fmt/format.h>

#include <algorithm>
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

std::string Excerpt(const std::string& text) { return text.size() <= 40 ? text : text.substr(0, 37) + "..."; }

// The map's way outside, taken without a confirmation.
constexpr std::string_view EXTERIOR_WAY = "map.exterior";
// Places a walk favours (see Walk); one finds the long threads soonest.
constexpr int FAVOURITE_PLACES = 1;

class Explorer {
public:
    Explorer(std::string_view json, const StoryIndex& index, const GameFacts& facts, const ExploreOptions& options,
             Report& report)
        : story_(json), index_(index), facts_(facts), options_(options), report_(report) {
        Observe("BackgroundMusicTrack", [this](const ink::Value& v) {
            if (!facts_.MusicExists(v.AsString()))
                report_.AddOnce(where_, fmt::format("no music track named \"{}\"", v.AsString()));
        });
        Observe("ending", [this](const ink::Value& v) {
            if (!detouring_) endings_.insert(v.ToString());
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
                report_.Add(
                    where_,
                    fmt::format("the journal opens the page of \"{}\", who is not in the character registry", who));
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
            auto [state, where] = std::move(queue_.front());
            queue_.pop_front();
            ++result_.States;
            story_.LoadStateJson(state);
            // A problem before the story names its place again belongs where it stopped last.
            where_ = where;
            if (Play())
                for (auto& [next, where] : Successors(true)) {
                    where_ = where;
                    Enqueue(std::move(next));
                }
        }
        std::mt19937 random(options_.Seed);
        for (int walk = 0; walk < options_.RandomWalks; ++walk)
            // A walk that met no choice and no map is the only walk there is:
            // every other would play it again.
            if (!Walk(random, start) && mapStop_.empty()) break;
        Detours(random);
        if (!result_.HitBound) {
            ReportUnreached();
            ReportEndings();
        }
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
        if (auto knot = index_.KnotNumber(runtimePath.substr(0, runtimePath.find('.'))))
            (detouring_ ? detoured_ : reached_)[*knot] = true;
    }

    // The knots printing a line count as reached; a text already credited
    // (on the way being played, or detouring) adds nothing new.
    void Credit(std::size_t text) {
        auto& credited = detouring_ ? creditedDetouring_ : credited_;
        if (credited[text]) return;
        credited[text] = true;
        for (std::size_t knot : index_.KnotsOf(text))
            if (knot != StoryIndex::OPENING) (detouring_ ? detoured_ : reached_)[knot] = true;
    }

    void Enqueue(std::string state) {
        if (seen_.insert(std::hash<std::string>{}(state)).second) queue_.emplace_back(std::move(state), where_);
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
                if (auto text = index_.TextPrinting(line)) {
                    Credit(*text);
                    // A line printed after a divert belongs to the knot that prints it.
                    const auto& printing = index_.KnotsOf(*text);
                    if (printing.size() == 1) {
                        std::string_view knot = index_.KnotName(printing[0]);
                        if (std::string_view(where_).substr(0, where_.find('.')) != knot) where_ = knot;
                    }
                }
                // An error (running out of content, say) belongs where the story got to.
                if (story_.HasError()) {
                    if (std::string at = story_.CurrentPathString(); !at.empty()) where_ = index_.Where(at);
                    for (const auto& error : story_.CurrentErrors()) report_.Add(where_, "runtime error: " + error);
                    return false;
                }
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
                report_.AddOnce(where_,
                                fmt::format("moves to the room \"{}\", which is not a scene in the build", room));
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
    std::vector<std::pair<std::string, std::string>> Successors(bool capped) {
        std::vector<std::pair<std::string, std::string>> next;
        const std::string here = where_;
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
                next.emplace_back(story_.StateToJson(), here);
            }
            return next;
        }
        if (story_.RanIntoEnd()) return next;
        if (Int("showMap") != 0) {
            if (mapStop_.empty()) mapStop_ = saved;
            const std::vector<std::string> ways = MapWays();
            if (capped && ++stops_["map|" + where_ + clock] > options_.PerStopPoint) return next;
            for (const auto& way : ways) {
                story_.LoadStateJson(saved);
                if (TakeMapWay(way)) next.emplace_back(story_.StateToJson(), way);
            }
            return next;
        }
        report_.Add(where_, "dead end: the story stops here with no choice, no map and no END");
        return next;
    }

    // Where the map can send the story now: the places a player could press
    // under the game's own rules, and the way outside when it is open. A map
    // with nowhere to go leaves the player stuck, and is reported.
    std::vector<std::string> MapWays() {
        const auto* plans = facts_.Maps();
        if (!plans) return {};  // the map check reports why
        MapStop stop = MapWaysNow(story_, *plans, index_);
        if (stop.Ways.empty())
            report_.Add(where_, fmt::format("the {} map offers no place to go on day {} in the {}", stop.Scene,
                                            Text("day"), ToLower(Text("time"))));
        return stop.Ways;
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
    // state is saved on the way. True when it took any turn.
    bool Walk(std::mt19937& random, const std::string& start) {
        // Each walk has a favourite place it goes to whenever it can:
        // threads that need the same places again and again (a friendship, an
        // ending) are reached that way.
        std::vector<std::string> favourites;
        if (const auto* plans = facts_.Maps(); plans) {
            std::vector<std::string> all;
            for (const auto& plan : plans->Maps())
                for (const auto& place : plan.Places) all.push_back(place.Name + "Map");
            for (int k = 0; k < FAVOURITE_PLACES && !all.empty(); ++k)
                favourites.push_back(all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(random)]);
        }
        story_.LoadStateJson(start);
        where_.clear();
        bool turned = false;
        for (int step = 0; step < options_.MaxWalkSteps; ++step) {
            if (!Play()) return turned;
            const auto& choices = story_.CurrentChoices();
            if (!choices.empty()) {
                std::vector<std::string> targets;
                for (const auto& c : choices) targets.push_back(c.PathStringOnChoice);
                std::size_t i = PickNew(targets, random);
                Reach(choices[i].PathStringOnChoice);
                story_.ChooseChoiceIndex(int(i));
                turned = true;
                continue;
            }
            if (story_.RanIntoEnd()) return turned;
            if (Int("showMap") == 0) return turned;  // a dead end, reported when it was met breadth-first
            const std::vector<std::string> ways = MapWays();
            if (ways.empty()) return turned;
            std::vector<std::string> liked;
            for (const auto& way : ways)
                if (std::find(favourites.begin(), favourites.end(), way) != favourites.end()) liked.push_back(way);
            const std::string way = !liked.empty() && std::uniform_int_distribution<int>(0, 4)(random) != 0
                                        ? liked[std::uniform_int_distribution<std::size_t>(0, liked.size() - 1)(random)]
                                        : ways[PickNew(ways, random)];
            turned = true;
            if (!TakeMapWay(way)) return turned;
        }
        return turned;
    }

    // Mostly a way into a knot not reached yet (so that the walks spread out
    // over the story), otherwise any.
    std::size_t PickNew(const std::vector<std::string>& paths, std::mt19937& random) {
        auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
        std::vector<std::size_t> fresh;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            auto knot = index_.KnotNumber(std::string_view(paths[i]).substr(0, paths[i].find('.')));
            if (!knot || !reached_[*knot]) fresh.push_back(i);
        }
        if (!fresh.empty() && std::uniform_int_distribution<int>(0, 3)(random) != 0) return fresh[pick(fresh.size())];
        return pick(paths.size());
    }

    // Places this player is never let into (say the upper years' gardens for a
    // first-year) still have their passages, shared by both stories, which must
    // hold up: play into each from the first map and check what happens there,
    // without counting what they reach as reachable.
    void Detours(std::mt19937& random) {
        const auto* plans = facts_.Maps();
        if (!plans || mapStop_.empty()) return;
        story_.LoadStateJson(mapStop_);
        const bool pimsy = StoryMapFacts(story_).IsPimsy();
        detouring_ = true;
        for (const auto& plan : plans->Maps())
            for (const auto& place : plan.Places) {
                const std::string passage = place.Name + "Map";
                if (!index_.HasPath(passage) || !NeverOpenFor(place, pimsy)) continue;
                for (int walk = 0; walk < 4; ++walk) {
                    story_.LoadStateJson(mapStop_);
                    where_ = passage;
                    if (!TakeMapWay(passage)) break;
                    for (int step = 0; step < 200 && Play(); ++step) {
                        const auto& choices = story_.CurrentChoices();
                        if (choices.empty()) break;  // back on the map, or at an end
                        std::size_t i = std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random);
                        Reach(choices[i].PathStringOnChoice);
                        story_.ChooseChoiceIndex(int(i));
                    }
                }
            }
        detouring_ = false;
    }

    void ReportUnreached() {
        // Knots that print nothing of their own (functions, stage and clock
        // helpers) count as reached when a reached knot uses them.
        const auto& knots = index_.Knots();
        for (const auto& name : index_.StartRefers())
            if (auto k = index_.KnotNumber(name)) reached_[*k] = true;
        std::vector<std::size_t> pending;
        for (std::size_t k = 0; k < knots.size(); ++k)
            if (reached_[k]) pending.push_back(k);
        while (!pending.empty()) {
            std::size_t k = pending.back();
            pending.pop_back();
            for (const auto& target : knots[k].Refers) {
                auto t = index_.KnotNumber(target);
                if (t && !knots[*t].HasText && !reached_[*t]) {
                    reached_[*t] = true;
                    pending.push_back(*t);
                }
            }
        }
        const auto* plans = facts_.Maps();
        for (std::size_t k = 0; k < knots.size(); ++k) {
            const Knot& knot = knots[k];
            if (reached_[k] || detoured_[k]) continue;
            // The passage of a place the rules keep shut for good is never meant to be entered.
            if (plans && ShutByDesign(*plans, knot.Name)) continue;
            const bool isPlace = plans && knot.Name.size() > 3 && knot.Name.ends_with("Map") &&
                                 plans->MapOf(knot.Name.substr(0, knot.Name.size() - 3));
            report_.Add(knot.Name, isPlace ? "the map never lets a player into this place" : "knot never reached");
        }
    }

    // Every ending the story names ("ending" set to a text before its END) must
    // be reachable by some run of choices and places.
    void ReportEndings() {
        for (const auto& set : index_.Assignments())
            if (set.Variable == "ending" && !set.Text.empty() && !endings_.count(set.Text))
                report_.Add(set.Where, fmt::format("the ending \"{}\" is never reached", set.Text));
    }

    ink::Story story_;
    const StoryIndex& index_;
    const GameFacts& facts_;
    const ExploreOptions& options_;
    Report& report_;
    ExploreResult result_;
    std::string where_;
    std::deque<std::pair<std::string, std::string>> queue_;  // state, where it stopped
    std::unordered_set<std::size_t> seen_;
    std::map<std::string, int> stops_;
    // By knot number: reached, or reached only through places this player is never let into.
    std::vector<bool> reached_ = std::vector<bool>(index_.Knots().size());
    std::vector<bool> detoured_ = std::vector<bool>(index_.Knots().size());
    // By text number: whether its knots have been credited (see Credit).
    std::vector<bool> credited_ = std::vector<bool>(index_.TextCount());
    std::vector<bool> creditedDetouring_ = std::vector<bool>(index_.TextCount());
    bool detouring_ = false;
    std::string mapStop_;            // the first map the story waits on
    std::set<std::string> endings_;  // values "ending" took on the way
};

}  // namespace

ExploreResult Explore(std::string_view compiledJson, const StoryIndex& index, const GameFacts& facts,
                      const ExploreOptions& options, Report& report) {
    return Explorer(compiledJson, index, facts, options, report).Run();
}

}  // namespace storycheck
