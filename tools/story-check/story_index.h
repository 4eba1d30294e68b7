#pragma once
// What can be read from a compiled story without running it: its knots and
// stitches, the literal directive lines, the literal texts given to variables,
// and which knots refer to which.
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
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
    bool HasPath(std::string_view knot, std::string_view stitch = {}) const;
    // "knot" or "knot.stitch" for a runtime path such as "knot.stitch.0.c-1.3"
    // ("" for a path outside every knot).
    std::string Where(std::string_view runtimePath) const;

    // Lines that start with the directive prefix, as written in the story.
    const std::vector<LiteralLine>& DirectiveLines() const { return directives_; }
    // `VAR = "text"` assignments made anywhere in the story (not the declarations).
    const std::vector<LiteralAssignment>& Assignments() const { return assignments_; }
    // Knots whose own text begins `line` (as printed and trimmed): an exact
    // text, or one that a printed value continues.
    std::vector<std::string> KnotsPrinting(std::string_view line) const;

    // Item names of each list definition.
    const std::map<std::string, std::vector<std::string>>& Lists() const { return lists_; }

private:
    std::vector<Knot> knots_;
    Knot start_;  // the opening lines outside every knot
    std::vector<LiteralLine> directives_;
    std::vector<LiteralAssignment> assignments_;
    std::map<std::string, std::vector<std::string>> lists_;
    std::map<std::string, std::set<std::string>, std::less<>> texts_;  // trimmed text -> knots printing it
};

}  // namespace storycheck
