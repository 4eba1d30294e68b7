#pragma once
// The cast: one record per character, and the registry that ships with the game
// ("_CharacterRegistry"). Records are read-only; reputation and whether the
// player has met a character live in the story and are read afresh on each call.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Larkspur::Moonhollow::Data {

struct Character {
    std::string displayName = "Default Character";
    std::string charName = "Default";  // the story's name: lines, variables, directives, asset paths
    bool isLove = false;
    bool isTeacher = false;

    // The story variable "{charName}Reputation"; 0 when the story has none.
    int Reputation() const;
    // The story list "Acquaintances" holds an item named charName.
    bool HasMet() const;
    bool IsClassmate() const { return HasMet() && !isTeacher; }
    bool IsTeacher() const { return HasMet() && isTeacher; }
    // "angry", "neutral" or "happy" for the current reputation.
    std::string GetReputationModifier() const { return ReputationModifier(Reputation()); }

    static std::string ReputationModifier(int reputation);
};

// The player's standing: the mean of the three best reputations among the
// characters met (of all of them when fewer), rounded down; 0 when none.
int Respect(std::vector<int> metReputations);

class CharacterRegistry {
public:
    static constexpr std::string_view ASSET_PATH = "_CharacterRegistry";

    CharacterRegistry() = delete;

    // Reads the registry asset on first use; later calls keep it until the
    // assets it came from are gone (a new run, a cleared asset cache).
    static void Load();
    static const std::vector<Character>& GetCharacters();
    // The first record with exactly that charName (letter case counts), or none
    // with the error "Character named {0} not found!".
    static const Character* GetCharacter(const std::string& charName);
    static std::vector<Character> GetClassmates();
    static std::vector<Character> GetTeachers();
    // Respect over the registry's characters.
    static int GetRespect();

    // The records of a registry file's JSON text (tests, tools); bad entries are
    // logged and skipped.
    static std::vector<Character> Parse(const std::string& jsonText, std::string_view source);
};

}  // namespace Larkspur::Moonhollow::Data
