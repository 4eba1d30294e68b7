#pragma once
// What can be read from a compiled story without running it: its knots and
// stitches, the literal directive lines, the literal texts given to variables,
// and which knots refer to which.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace storycheck {

// A compiled story that is not the compiler's JSON.
struct IndexError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Knot {
    std::string Name;
    std::vector<std::string> Stitches;  // named containers directly inside the knot
    bool HasText = false;               // prints something of its own
    std::set<std::string> Refers;       // knots it diverts to, calls or tunnels into
};

// A text the story prints, and the knots printing it.
struct PrintedText {
    std::string Text;  // trimmed
    std::vector<std::size_t> Knots;
};

struct LiteralLine {
    std::string Where;  // knot or knot.stitch
    std::string Text;   // without the leading '^'
    bool Whole = true;  // false when something is printed right after it on the same line
};

struct LiteralAssignment {
    std::string Where;
    std::string Variable;
    std::string Text;
};

class StoryIndex {
public:
    // Throws IndexError for text that is not a compiled story.
    explicit StoryIndex(std::string_view compiledJson);

    const std::vector<Knot>& Knots() const { return knots_; }
    // Knots the story's opening lines go to, before any knot is entered.
    const std::set<std::string>& StartRefers() const { return start_.Refers; }
    const Knot* FindKnot(std::string_view name) const;
    // Where the knot is in Knots().
    std::optional<std::size_t> KnotNumber(std::string_view name) const;
    // The number standing for the story's opening lines, outside every knot.
    static constexpr std::size_t OPENING = static_cast<std::size_t>(-1);
    // A knot's name by its number; "" for OPENING.
    std::string_view KnotName(std::size_t number) const;
    bool HasPath(std::string_view knot, std::string_view stitch = {}) const;
    // "knot" or "knot.stitch" for a runtime path such as "knot.stitch.0.c-1.3"
    // ("" for a path outside every knot).
    std::string Where(std::string_view runtimePath) const;

    // Lines that start with the directive prefix, as written in the story.
    const std::vector<LiteralLine>& DirectiveLines() const { return directives_; }
    // `VAR = "text"` assignments made anywhere in the story (not the declarations).
    const std::vector<LiteralAssignment>& Assignments() const { return assignments_; }
    // The text of the story that begins `line` (as printed and trimmed): an
    // exact text, or one that a printed value continues. Texts are numbered
    // from 0 to TextCount() - 1, so that a caller can credit each text once.
    std::optional<std::size_t> TextPrinting(std::string_view line) const;
    std::size_t TextCount() const { return texts_.size(); }
    // The knots printing a text (OPENING or a place in Knots()), each once.
    const std::vector<std::size_t>& KnotsOf(std::size_t text) const { return texts_[text].Knots; }

    // Whether the story can draw random numbers (RANDOM, shuffles), so that
    // two plays making the same choices may differ.
    bool DrawsRandomNumbers() const { return drawsRandom_; }

    // Item names of each list definition.
    const std::map<std::string, std::vector<std::string>>& Lists() const { return lists_; }

private:
    std::vector<Knot> knots_;
    Knot start_;  // the opening lines outside every knot
    std::vector<LiteralLine> directives_;
    std::vector<LiteralAssignment> assignments_;
    std::map<std::string, std::vector<std::string>> lists_;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> knotNumbers_;
    std::deque<PrintedText> texts_;  // a deque, so that a text stays where it is
    // Texts by a hash that can be rolled along a printed line, so that every
    // beginning of the line is matched in one pass over it.
    struct MixedHash {  // spreads the rolled hash over the buckets
        std::size_t operator()(std::uint64_t h) const {
            h ^= h >> 33;
            h *= 0xff51afd7ed558ccdULL;
            return static_cast<std::size_t>(h ^ (h >> 33));
        }
    };
    std::unordered_map<std::uint64_t, std::size_t, MixedHash> textsByHash_;  // the first text of each hash
    std::vector<std::size_t> nextOfSameHash_;                                // by text; NO_TEXT ends
    static constexpr std::size_t NO_TEXT = static_cast<std::size_t>(-1);
    std::size_t longestText_ = 0;
    bool drawsRandom_ = false;
};

}  // namespace storycheck
