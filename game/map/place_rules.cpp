// Reading and testing the map places' rules.
#include "map/place_rules.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>

namespace Larkspur::Moonhollow {

namespace {

using Test = std::function<bool(const MapFacts&)>;
using Term = std::function<int(const MapFacts&)>;

// The match is exact, capitals included. Value turns a name found here into its enumerator's
// number, so "T < Evening" depends on the order of the DayTime enumerators, not on the order of
// this table.
constexpr std::pair<std::string_view, DayTime> TIMES[] = {{"Morning", DayTime::Morning},
                                                          {"Afternoon", DayTime::Afternoon},
                                                          {"Dinnertime", DayTime::Dinnertime},
                                                          {"Evening", DayTime::Evening},
                                                          {"Night", DayTime::Night}};

// Recursive descent over the rule text; each part becomes a closure.
class RuleReader {
public:
    // Keeps a view, so the text must outlive the reader. The closures it builds hold copies of the
    // names and numbers they need and may outlive both.
    explicit RuleReader(std::string_view text) : text_(text) {}

    // Or stops at the first word it cannot join, so the test for the end is what refuses
    // leftovers: "P M(Ann)" stops after P and the error names column 3.
    Test Read() {
        Test test = Or();
        Skip();
        if (at_ != text_.size()) Fail("unexpected text");
        return test;
    }

private:
    [[noreturn]] void Fail(std::string_view what) const {
        throw RuleError(fmt::format("{} at column {} of \"{}\"", what, at_ + 1, text_));
    }

    void Skip() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }

    // A word (letters, digits, minus sign for numbers) without consuming it.
    std::string_view PeekWord() {
        // The white space is consumed even though the word is not, so at_ then stands on the
        // word's first character. The ++at_ steps in Primary and Value rely on this.
        Skip();
        std::size_t end = at_;
        if (end < text_.size() && text_[end] == '-') ++end;
        while (end < text_.size() && std::isalnum(static_cast<unsigned char>(text_[end]))) ++end;
        return text_.substr(at_, end - at_);
    }

    bool Word(std::string_view word) {
        if (PeekWord() != word) return false;
        at_ += word.size();
        return true;
    }

    // Compares a prefix and ignores what follows: "<" also matches the start of "<=", so a caller
    // must try the longer symbol first.
    bool Symbol(std::string_view symbol) {
        Skip();
        if (text_.substr(at_, symbol.size()) != symbol) return false;
        at_ += symbol.size();
        return true;
    }

    void Expect(std::string_view symbol) {
        if (!Symbol(symbol)) Fail(fmt::format("expected \"{}\"", symbol));
    }

    std::string Name() {
        std::string_view word = PeekWord();
        if (word.empty() || !std::isalpha(static_cast<unsigned char>(word[0]))) Fail("expected a name");
        at_ += word.size();
        return std::string(word);
    }

    // Binds loosest: "P or M(Ann) and D > 3" reads as P or (M(Ann) and D > 3). Each further part
    // wraps a copy of the test so far, and the right side is not asked when the left one holds.
    Test Or() {
        Test left = And();
        while (Word("or")) left = [l = left, r = And()](const MapFacts& f) { return l(f) || r(f); };
        return left;
    }

    Test And() {
        Test left = Not();
        while (Word("and")) left = [l = left, r = Not()](const MapFacts& f) { return l(f) && r(f); };
        return left;
    }

    // Negates one Primary, and a whole comparison is one: "not D == 1 and P" reads as (not (D ==
    // 1)) and P.
    Test Not() {
        if (Word("not")) return [t = Not()](const MapFacts& f) { return !t(f); };
        return Primary();
    }

    // Parentheses group tests, not values: "(D) == 3" fails at the ")", because Comparison finds
    // no operator there.
    Test Primary() {
        if (Symbol("(")) {
            Test inner = Or();
            Expect(")");
            return inner;
        }
        if (Word("always")) return [](const MapFacts&) { return true; };
        if (Word("never")) return [](const MapFacts&) { return false; };
        if (Word("P")) return [](const MapFacts& f) { return f.IsPimsy(); };
        if (PeekWord() == "M") {
            ++at_;
            Expect("(");
            std::string who = Name();
            Expect(")");
            return [who](const MapFacts& f) { return f.HasMet(who); };
        }
        return Comparison();
    }

    Term Value() {
        std::string_view word = PeekWord();
        if (word == "T") {
            ++at_;
            return [](const MapFacts& f) { return static_cast<int>(f.Time()); };
        }
        if (word == "D") {
            ++at_;
            return [](const MapFacts& f) { return f.Day(); };
        }
        if (word == "E") {
            ++at_;
            Expect("(");
            std::string who = Name();
            Expect(")");
            Term counter = [who](const MapFacts& f) { return f.GetEvent(who); };
            // A remainder can follow E(...) alone: in "D % 2 == 0" Comparison meets the "%" and
            // fails.
            if (!Symbol("%")) return counter;
            int divisor = Number();
            // Refused while reading, since an integer remainder by zero would be undefined
            // behaviour when the rule is evaluated.
            if (divisor == 0) Fail("a remainder by zero");
            // The remainder keeps the counter's sign: -1 % 2 is -1, not 1.
            return [counter, divisor](const MapFacts& f) { return counter(f) % divisor; };
        }
        for (const auto& [name, time] : TIMES)
            if (word == name) {
                at_ += word.size();
                return [value = static_cast<int>(time)](const MapFacts&) { return value; };
            }
        int number = Number();
        return [number](const MapFacts&) { return number; };
    }

    // The whole word must be a number that fits an int, so "12a", a lone "-" and an overflow all
    // fail. at_ moves after the check, so the error gives the column where the word starts.
    int Number() {
        std::string_view word = PeekWord();
        int value = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (word.empty() || error != std::errc() || end != word.data() + word.size()) Fail("expected a value");
        at_ += word.size();
        return value;
    }

    Test Comparison() {
        Term left = Value();
        // "<=" and ">=" stand before "<" and ">": otherwise "D <= 3" would match "<" and then fail
        // on "= 3". One operator is read, so "1 < D < 5" is refused by Read as leftover text.
        for (std::string_view op : {"==", "!=", "<=", ">=", "<", ">"}) {
            if (!Symbol(op)) continue;
            Term right = Value();
            if (op == "==") return [left, right](const MapFacts& f) { return left(f) == right(f); };
            if (op == "!=") return [left, right](const MapFacts& f) { return left(f) != right(f); };
            if (op == "<=") return [left, right](const MapFacts& f) { return left(f) <= right(f); };
            if (op == ">=") return [left, right](const MapFacts& f) { return left(f) >= right(f); };
            if (op == "<") return [left, right](const MapFacts& f) { return left(f) < right(f); };
            return [left, right](const MapFacts& f) { return left(f) > right(f); };
        }
        Fail("expected a comparison");
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// A missing key and a value that is no string both give an empty string; the caller decides
// whether that is an error.
std::string TextField(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

MapPlace ReadPlace(const nlohmann::json& entry, const std::string& mapName) {
    MapPlace place;
    place.Name = TextField(entry, "name");
    if (place.Name.empty()) throw RuleError(fmt::format("a place of the map {} has no name", mapName));
    try {
        // A missing "open" arrives as empty text, which Parse refuses, so a place that is open at
        // all times must say "always".
        place.Open = PlaceRule::Parse(TextField(entry, "open"));
        if (auto notes = entry.find("notes"); notes != entry.end() && notes->is_array())
            for (const auto& note : *notes)
                place.Notes.push_back({PlaceRule::Parse(TextField(note, "when")), TextField(note, "text")});
    } catch (const RuleError& e) { throw RuleError(fmt::format("{}, {}: {}", mapName, place.Name, e.what())); }
    return place;
}

}  // namespace

// The test is set along with the text because calling an empty std::function would throw.
PlaceRule::PlaceRule() : text_("never"), test_([](const MapFacts&) { return false; }) {}

PlaceRule PlaceRule::Parse(std::string_view text) {
    PlaceRule rule;
    rule.text_ = std::string(text);
    rule.test_ = RuleReader(text).Read();
    return rule;
}

// Does not look at Open, so the caller has to check that first. When several notes hold, their
// order in the data decides.
std::string MapPlace::ClosedNote(const MapFacts& facts) const {
    for (const auto& note : Notes)
        if (note.When.Evaluate(facts)) return note.Text;
    return {};
}

// One unreadable entry makes the whole load throw; no partial plans are returned. Without "places"
// the list stays empty and without "way" Way stays unset, but a way that is given needs a name and
// a rule like any place.
MapPlans MapPlans::FromJson(const nlohmann::json& json) {
    MapPlans plans;
    auto maps = json.find("maps");
    if (maps == json.end() || !maps->is_array()) throw RuleError("the map plans have no list \"maps\"");
    for (const auto& entry : *maps) {
        MapPlan plan;
        plan.Scene = TextField(entry, "scene");
        if (plan.Scene.empty()) throw RuleError("a map has no scene name");
        plan.OtherMap = TextField(entry, "otherMap");
        if (auto places = entry.find("places"); places != entry.end() && places->is_array())
            for (const auto& place : *places) plan.Places.push_back(ReadPlace(place, plan.Scene));
        if (auto way = entry.find("way"); way != entry.end() && way->is_object())
            plan.Way = ReadPlace(*way, plan.Scene);
        plans.maps_.push_back(std::move(plan));
    }
    return plans;
}

// The pointer leads into maps_, so it lasts no longer than that list. Of two plans with the same
// scene the first is found.
const MapPlan* MapPlans::Find(std::string_view scene) const {
    for (const auto& plan : maps_)
        if (plan.Scene == scene) return &plan;
    return nullptr;
}

// Searches Places alone; the name of a Way is not looked at.
const MapPlan* MapPlans::MapOf(std::string_view place) const {
    for (const auto& plan : maps_)
        for (const auto& p : plan.Places)
            if (p.Name == place) return &plan;
    return nullptr;
}

}  // namespace Larkspur::Moonhollow
