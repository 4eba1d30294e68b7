// Which map places can be pressed, read from the shipped places list.
#include "engine/assets.h"
#include "map/place_rules.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace moonhollow_test {
namespace {

using Larkspur::Moonhollow::DayTime;
using Larkspur::Moonhollow::MapFacts;
using Larkspur::Moonhollow::MapPlans;
using Larkspur::Moonhollow::PlaceRule;
using Larkspur::Moonhollow::RuleError;

// Checks the opening rules of the map's places by evaluating them against made-up game states. A
// test fills a Facts value, looks a place up by name through Open and compares what its rule gives
// with what is expected. Shipped reads the places list on first use and hands the same plans to
// each later caller. The defaults of Facts describe Pimsy on the afternoon of day one, with no
// counters set and nobody met, so a test sets just what differs. The last test parses rules from
// strings and needs no places list.
struct Facts : MapFacts {
    bool pimsy = true;
    DayTime time = DayTime::Afternoon;
    int day = 1;
    std::map<std::string, int> events;
    std::set<std::string> met;

    bool IsPimsy() const override { return pimsy; }
    DayTime Time() const override { return time; }
    int Day() const override { return day; }
    // A counter that was never set reads as 0 and isn't an error, so a row without events tests a
    // counter at 0. The lookup uses find because this method is const and operator[] would have to
    // insert.
    int GetEvent(const std::string& n) const override {
        auto it = events.find(n);
        return it == events.end() ? 0 : it->second;
    }
    bool HasMet(const std::string& n) const override { return met.count(n) > 0; }
};

const MapPlans& Shipped() {
    // The lambda runs once, on the first call. If it throws, the static stays unset and the next
    // call tries again, so an unreadable list is reported by each test that needs it.
    static const MapPlans plans = [] {
        engine::Assets assets(MOONHOLLOW_ASSETS_DIR);
        auto json = assets.LoadJson(MapPlans::ASSET_PATH);
        if (!json) throw std::runtime_error("assets/maps.json cannot be read");
        return MapPlans::FromJson(*json);
    }();
    return plans;
}

// Goes through the maps in order and, within a map, tries its way before its places; the first
// match by name decides. The way is tested before use because a map may have none.
bool Open(const std::string& place, const Facts& f) {
    for (const auto& plan : Shipped().Maps()) {
        if (plan.Way && plan.Way->Name == place) return plan.Way->Open.Evaluate(f);
        for (const auto& p : plan.Places)
            if (p.Name == place) return p.Open.Evaluate(f);
    }
    // Without this failure a misspelt name would give false and quietly pass wherever a place is
    // expected to be shut.
    ADD_FAILURE() << "no place " << place;
    return false;
}

TEST(MapRulesTest, OzenneAtAnyTime) {
    const DayTime times[] = {DayTime::Morning, DayTime::Afternoon, DayTime::Dinnertime, DayTime::Evening,
                             DayTime::Night};
    // Five times by two days make ten states. Days 1 and 3 lie on either side of the day on which
    // the store opens for Pimsy, so a day condition that slipped into these places would show.
    for (DayTime t : times)
        for (int day : {1, 3}) {
            Facts f;
            f.pimsy = false;
            f.time = t;
            f.day = day;
            SCOPED_TRACE(testing::Message() << "time " << int(t) << " day " << day);
            for (const char* place : {"Courtyard", "Infirmary", "Library", "Overlook", "HerbGarden", "PracticeField"})
                EXPECT_TRUE(Open(place, f)) << place;
            // Comparing with the condition tests both directions: the room must be open in the
            // evening and shut at the other four times.
            EXPECT_EQ(Open("ExerciseRoom", f), t == DayTime::Evening);
            EXPECT_EQ(Open("TowerGarden", f), t == DayTime::Evening);
            EXPECT_FALSE(Open("Workshop", f));
            for (const char* never : {"FestivalGrounds", "Beach", "WineCellar"}) EXPECT_FALSE(Open(never, f)) << never;
        }
}

TEST(MapRulesTest, PimsyTable) {
    // There is no field for the protagonist: the rows run with the default of Facts, which is
    // Pimsy.
    struct Case {
        const char* what;
        DayTime time;
        int day;
        std::map<std::string, int> events;
        std::set<std::string> met;
        const char* place;
        bool open;
    };
    const auto A = DayTime::Afternoon, E = DayTime::Evening, D = DayTime::Dinnertime;
    // Many rows come in pairs around a limit, which pins it exactly: Lumo at 3 leaves the tower
    // garden shut in the evening and Lumo at 4 opens it. The workshop rows fit an even counter,
    // open at 0, 2 and -2 and shut at 1. When a rule in the places list changes, both rows of its
    // pair need another look.
    const Case cases[] = {
        {"store opens on day three", A, 3, {}, {}, "Store", true},
        {"store shut before day three", A, 2, {}, {}, "Store", false},
        {"store shut in the evening", E, 3, {}, {}, "Store", false},
        {"office on day three", A, 3, {}, {}, "TeacherOffice", true},
        {"office shut in the evening", E, 3, {}, {}, "TeacherOffice", false},
        {"way out in the afternoon", A, 1, {}, {}, "GoOutside", true},
        {"way out shut in the evening", E, 1, {}, {}, "GoOutside", false},
        {"kitchen needs the store's counter", A, 3, {{"Store", 1}}, {}, "Kitchen", false},
        {"kitchen in the evening with the counter", E, 1, {{"Store", 1}}, {}, "Kitchen", true},
        {"kitchen without the counter", E, 1, {}, {}, "Kitchen", false},
        {"rec room in the afternoon of day three", A, 3, {}, {}, "RecRoom", true},
        {"rec room in the afternoon of day one", A, 1, {}, {}, "RecRoom", false},
        {"rec room in the evening of day one", E, 1, {}, {}, "RecRoom", true},
        {"infirmary in the afternoon", A, 3, {{"Quenby", 5}}, {}, "Infirmary", false},
        {"infirmary on day two with Quenby at 2", D, 2, {{"Quenby", 2}}, {}, "Infirmary", true},
        {"infirmary on day one", E, 1, {{"Quenby", 2}}, {}, "Infirmary", false},
        {"infirmary with Quenby at 1", E, 2, {{"Quenby", 1}}, {}, "Infirmary", false},
        {"courtyard", A, 1, {}, {}, "Courtyard", false},
        {"exercise room any time", A, 1, {}, {}, "ExerciseRoom", true},
        {"library by day", A, 1, {}, {}, "Library", true},
        {"library at night, Nessa met, counter 3", E, 1, {{"Nessa", 3}}, {"Nessa"}, "Library", true},
        {"library at night, Nessa met, counter 2", E, 1, {{"Nessa", 2}}, {"Nessa"}, "Library", false},
        {"library at night, Nessa met, counter -1", E, 1, {{"Nessa", -1}}, {"Nessa"}, "Library", false},
        {"library at night, Nessa not met", E, 1, {{"Nessa", 3}}, {}, "Library", false},
        {"tower garden with Lumo at 4", E, 1, {{"Lumo", 4}}, {}, "TowerGarden", true},
        {"tower garden with Lumo at 3", E, 1, {{"Lumo", 3}}, {}, "TowerGarden", false},
        {"tower garden by day", A, 1, {{"Lumo", 9}}, {}, "TowerGarden", false},
        {"workshop, Nessa 0", A, 1, {}, {}, "Workshop", true},
        {"workshop, Nessa 2", A, 1, {{"Nessa", 2}}, {}, "Workshop", true},
        {"workshop, Nessa -2", A, 1, {{"Nessa", -2}}, {}, "Workshop", true},
        {"workshop, Nessa 1", A, 1, {{"Nessa", 1}}, {}, "Workshop", false},
        {"practice field, Quenby 1", A, 1, {{"Quenby", 1}}, {}, "PracticeField", true},
        {"practice field, Quenby 2", A, 1, {{"Quenby", 2}}, {}, "PracticeField", false},
        {"overlook", A, 1, {}, {}, "Overlook", false},
        {"herb garden", A, 1, {}, {}, "HerbGarden", false},
        {"way in", E, 1, {}, {}, "GoInside", true},
    };
    for (const auto& c : cases) {
        Facts f;
        f.time = c.time;
        f.day = c.day;
        f.events = c.events;
        f.met = c.met;
        // This check doesn't end the test, so one wrong row still lets the rest run, and the row's
        // text tells which one it was.
        EXPECT_EQ(Open(c.place, f), c.open) << c.what;
    }
}

TEST(MapRulesTest, ShutPlacesSayWhy) {
    Facts evening;
    // Evening is a time at which both the store and the way out are shut for Pimsy, so the notes
    // are asked for in a state where they apply.
    evening.time = DayTime::Evening;
    const auto* interior = Shipped().Find("Interior");
    ASSERT_NE(interior, nullptr);
    for (const auto& p : interior->Places)
        if (p.Name == "Store") EXPECT_EQ(p.ClosedNote(evening), "Open in the afternoon");
    EXPECT_EQ(interior->Way->ClosedNote(evening), "The gates open in the afternoon");
    // MapOf leads from a place to the map that holds it. An unknown name gives a null pointer, so
    // callers with names of their own must check the result.
    EXPECT_EQ(Shipped().MapOf("Beach")->Scene, "Exterior");
    EXPECT_EQ(Shipped().MapOf("Nowhere"), nullptr);
}

TEST(MapRulesTest, RulesReadTheirOperatorsAndRejectNonsense) {
    Facts f;
    f.day = 2;
    // A negative counter shows that the remainder keeps the sign of the dividend, as in C++: -3 %
    // 2 is -1, not 1.
    f.events = {{"Osric", -3}};
    EXPECT_TRUE(PlaceRule::Parse("not (D < 2) and E(Osric) % 2 == -1").Evaluate(f));
    // The left side is false, so the result rests on the comparison at its limit, 2 >= 2.
    EXPECT_TRUE(PlaceRule::Parse("never or D >= 2").Evaluate(f));
    EXPECT_FALSE(PlaceRule::Parse("always and not always").Evaluate(f));
    EXPECT_FALSE(PlaceRule().Evaluate(f)) << "a missing rule keeps a place shut";
    // These must fail while being parsed, before there are facts to evaluate. That includes the
    // remainder by zero, so this rule never gets as far as a division.
    for (const char* bad : {"", "D >", "E(Osric", "T == Lunch", "P and", "(P", "E(Osric) % 0 == 0", "D = 2"})
        EXPECT_THROW(PlaceRule::Parse(bad), RuleError) << bad;
    nlohmann::json broken =
        nlohmann::json::parse(R"({"maps": [{"scene": "Interior", "places": [{"name": "Hall", "open": "D >"}]}]})");
    // The JSON itself is well formed and just the rule inside it is broken. The error is caught by
    // hand because its text matters: it has to name the map and the place, so that the faulty
    // entry can be found in the list.
    try {
        MapPlans::FromJson(broken);
        ADD_FAILURE() << "a broken rule must not load";
    } catch (const RuleError& e) { EXPECT_THAT(e.what(), testing::HasSubstr("Interior, Hall")); }
}

}  // namespace
}  // namespace moonhollow_test
