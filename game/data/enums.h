/*
 * Pairs each enumeration with an array of its names, so that a value becomes text by indexing and
 * text becomes a value by searching. Both directions rest on one rule: values count up from 0
 * without gaps, and each name stands at the index equal to its value. Adding, removing or moving a
 * value means changing its array in the same way.
 */
#pragma once
// Enumerations shared across the game. Value names double as story text
// (speaker names, stat variables, scene names), so keep the spellings.
#include <array>
#include <optional>
#include <string_view>

namespace Larkspur::Moonhollow::Data {

enum class Protagonist : int { Pimsy = 0, Ozenne = 1 };
enum class Attribute : int { Smarts = 0, Charm = 1, Fitness = 2, Skills = 3, Luck = 4, Moxie = 5 };
enum class Minigame : int { Fizzlepop = 0, Hexblast = 1 };
// The sound controllers use the name, not the number, as the key in the preference store.
// Respelling a name would leave the volume saved under the old one unread, and the default would
// apply.
enum class PlayerPrefKeys : int {
    FullScreen = 0,
    TextDelay = 1,
    Volume = 2,
    SoundEffectVolume = 3,
    MusicVolume = 4,
    VoiceVolume = 5,
    FontSize = 6,
    Width = 7,
    Height = 8,
};

inline constexpr std::array<std::string_view, 2> PROTAGONIST_NAMES{"Pimsy", "Ozenne"};
inline constexpr std::array<std::string_view, 6> ATTRIBUTE_NAMES{"Smarts", "Charm", "Fitness",
                                                                 "Skills", "Luck",  "Moxie"};
inline constexpr std::array<std::string_view, 2> MINIGAME_NAMES{"Fizzlepop", "Hexblast"};
// The size is written by hand. Too many names fail to compile, but too few leave empty strings at
// the end without an error.
inline constexpr std::array<std::string_view, 9> PLAYER_PREF_KEY_NAMES{
    "FullScreen", "TextDelay", "Volume", "SoundEffectVolume", "MusicVolume", "VoiceVolume",
    "FontSize",   "Width",     "Height"};

// The Name overloads index without a range check, so an integer cast to an enumeration must be a
// valid value first.
constexpr std::string_view Name(Protagonist p) { return PROTAGONIST_NAMES[int(p)]; }
constexpr std::string_view Name(Attribute a) { return ATTRIBUTE_NAMES[int(a)]; }
constexpr std::string_view Name(Minigame m) { return MINIGAME_NAMES[int(m)]; }
constexpr std::string_view Name(PlayerPrefKeys k) { return PLAYER_PREF_KEY_NAMES[int(k)]; }

// Exact, case-sensitive lookups by name; none when the text names no value.
template <class E, std::size_t N>
constexpr std::optional<E> ParseName(const std::array<std::string_view, N>& names, std::string_view text) {
    // The index found is cast straight to the enumeration: "Luck" stands at index 4 of
    // ATTRIBUTE_NAMES and gives Attribute::Luck, while "luck" matches nothing.
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text) return E(int(i));
    return std::nullopt;
}
constexpr std::optional<Protagonist> ParseProtagonist(std::string_view t) {
    return ParseName<Protagonist>(PROTAGONIST_NAMES, t);
}
constexpr std::optional<Attribute> ParseAttribute(std::string_view t) {
    return ParseName<Attribute>(ATTRIBUTE_NAMES, t);
}
constexpr std::optional<Minigame> ParseMinigame(std::string_view t) { return ParseName<Minigame>(MINIGAME_NAMES, t); }

}  // namespace Larkspur::Moonhollow::Data

namespace Larkspur::Moonhollow {

enum class DayTime : int { Morning = 0, Afternoon = 1, Dinnertime = 2, Evening = 3, Night = 4 };
enum class MapStatus : int { Open = 0, Confirmation = 1, Closed = 2 };
enum class JournalSections : int { CharacterSheet = 0, StudentIndex = 1, TeacherIndex = 2, Notes = 3 };

inline constexpr std::array<std::string_view, 5> DAY_TIME_NAMES{"Morning", "Afternoon", "Dinnertime", "Evening",
                                                                "Night"};
inline constexpr std::array<std::string_view, 3> MAP_STATUS_NAMES{"Open", "Confirmation", "Closed"};
inline constexpr std::array<std::string_view, 4> JOURNAL_SECTION_NAMES{"CharacterSheet", "StudentIndex", "TeacherIndex",
                                                                       "Notes"};

constexpr std::string_view Name(DayTime d) { return DAY_TIME_NAMES[int(d)]; }
constexpr std::string_view Name(MapStatus s) { return MAP_STATUS_NAMES[int(s)]; }
constexpr std::string_view Name(JournalSections s) { return JOURNAL_SECTION_NAMES[int(s)]; }

}  // namespace Larkspur::Moonhollow
