/*
 * Parses a compiled story once and reduces it to tables that answer questions without the JSON.
 * The constructor checks the outer shape, then sends one Walker through the opening lines and
 * through the knots in turn, and the walker appends to the index's own tables as it recurses. The
 * printed texts are hashed last, when their set is complete. TextPrinting later rolls the same
 * hash along a printed line to find the text it begins with.
 */
#include "story_index.h"

#include "engine/data_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace storycheck {

namespace {

// The story's tree is read in an arena: a large story is millions of values.
using json = engine::ArenaJson;

// Containers the compiler names by itself: choices ("c-0") and gathers ("g-0").
bool IsGeneratedName(std::string_view name) {
    // The length test demands at least one character after the dash, so "c-" is an ordinary name;
    // "c-12" is generated and "c-1x" is not.
    if (name.size() < 3 || (name[0] != 'c' && name[0] != 'g') || name[1] != '-') return false;
    return name.substr(2).find_first_not_of("0123456789") == std::string_view::npos;
}

// A hash extended one byte at a time, so that the hash of every beginning of a
// line comes from a single pass over it.
constexpr std::uint64_t HASH_BASE = 0x100000001b3ULL;
// Arithmetic wraps modulo 2^64. The cast gives bytes above 127 the same value whether char is
// signed or not, and the + 1 makes a zero byte change an empty hash. From 0, "a" gives 98 and "ab"
// gives 98 * HASH_BASE + 99.
std::uint64_t Extend(std::uint64_t hash, char c) { return hash * HASH_BASE + static_cast<unsigned char>(c) + 1; }
std::uint64_t HashOf(std::string_view text) {
    std::uint64_t hash = 0;
    for (char c : text) hash = Extend(hash, c);
    return hash;
}

// Without a dot, find returns npos and substr keeps the whole path.
std::string FirstComponent(std::string_view path) {
    auto dot = path.find('.');
    return std::string(path.substr(0, dot));
}

// Carries the tables being filled and the knot being walked. The knot and knotNumber fields must
// be changed together, since references go to the one and texts are credited to the other.
struct Walker {
    Knot* knot = nullptr;
    std::size_t knotNumber = 0;
    std::vector<LiteralLine>* directives;
    std::vector<LiteralAssignment>* assignments;
    std::deque<PrintedText>* texts;
    std::unordered_map<std::string_view, std::size_t> textNumbers;  // into *texts
    bool drawsRandom = false;

    void Container(const json& array, const std::string& where, bool knotLevel) {
        if (!array.is_array()) return;
        // Text between "str" and "/str" builds a string value and is not printed, so it is kept
        // out of the texts. The clamp at 0 stops an unmatched "/str" from hiding the text after
        // it.
        int strDepth = 0;
        for (std::size_t i = 0; i < array.size(); ++i) {
            const json& item = array[i];
            if (item.is_string()) {
                const std::string& s = item.get_ref<const std::string&>();
                if (s == "str")
                    ++strDepth;
                else if (s == "/str")
                    strDepth = std::max(0, strDepth - 1);
                else if (strDepth == 0 && s.size() > 1 && s[0] == '^')
                    Text(array, i, s.substr(1), where);
                else if (s == "rnd" || s == "seq")  // RANDOM, and the index of a shuffle
                    drawsRandom = true;
            } else if (item.is_array()) {
                Container(item, where, false);
            } else if (item.is_object()) {
                // Stitches can come only from the last element of the knot's own array; nested
                // arrays are walked with knotLevel false.
                Object(array, i, where, knotLevel && i + 1 == array.size());
            }
        }
    }

    void Text(const json& array, std::size_t i, const std::string& text, const std::string& where) {
        // Blank text does not set HasText, so a knot made of spacing alone does not count as
        // printing.
        auto b = text.find_first_not_of(" \t");
        if (b != std::string::npos && knot) {
            knot->HasText = true;
            std::string_view trimmed = std::string_view(text).substr(b, text.find_last_not_of(" \t") - b + 1);
            auto it = textNumbers.find(trimmed);
            if (it == textNumbers.end()) {
                texts->push_back({std::string(trimmed), {}});
                // The key must view the string stored in the deque, not the caller's temporary,
                // which is gone after this call. Later push_backs leave deque elements in place,
                // so the views stay valid.
                it = textNumbers.emplace(texts->back().Text, texts->size() - 1).first;
            }
            // Knots are walked one after the other, so each is added once and in order.
            auto& knots = (*texts)[it->second].Knots;
            if (knots.empty() || knots.back() != knotNumber) knots.push_back(knotNumber);
        }
        if (text.rfind(">>> ", 0) != 0) return;
        // A directive is whole when a newline follows or the container ends; any other next item,
        // such as a value to print, makes it partial.
        bool whole = i + 1 >= array.size() || array[i + 1] == "\n";
        directives->push_back({where, text, whole});
    }

    void Refer(const json& target) {
        if (!knot || !target.is_string()) return;
        // The path "shop.counter" is recorded as "shop". The name is not checked against the knots
        // here.
        const std::string& path = target.get_ref<const std::string&>();
        if (path.empty() || path[0] == '.') return;  // relative: inside the same knot
        knot->Refers.insert(FirstComponent(path));
    }

    void Object(const json& array, std::size_t i, const std::string& where, bool namedOfKnot) {
        const json& item = array[i];
        if (auto it = item.find("VAR="); it != item.end() && it->is_string()) {
            // A literal text assigned: "str" "^text" "/str", inside an "ev" block or not.
            const std::size_t end = i >= 1 && array[i - 1] == "/ev" ? i - 1 : i;
            // In ["ev", "str", "^calm", "/str", "/ev", {"VAR=": "mood"}] the object is at 5, so
            // end is 4 and the text is at 2, giving "calm". Testing end >= 3 first keeps the
            // unsigned indexes from wrapping. Text built from several pieces does not fit the
            // pattern and is skipped.
            if (end >= 3 && array[end - 1] == "/str" && array[end - 3] == "str" && array[end - 2].is_string()) {
                const std::string& lit = array[end - 2].get_ref<const std::string&>();
                if (!lit.empty() && lit[0] == '^')
                    assignments->push_back({where, it->get<std::string>(), lit.substr(1)});
            }
        }
        // With a "var" key the target is the name of a variable holding the destination, not a
        // path, so it is left out.
        for (const char* key : {"->", "f()", "->t->", "^->"})
            if (auto it = item.find(key); it != item.end() && !item.contains("var")) Refer(*it);
        if (auto it = item.find("*"); it != item.end()) Refer(*it);
        // The last element of a container holds its named sub-containers.
        if (i + 1 != array.size()) return;
        for (auto& [name, sub] : item.items()) {
            if (name.empty() || name[0] == '#' || !sub.is_array()) continue;
            // Generated and deeper containers are walked too, but what they hold is reported under
            // the enclosing knot or stitch.
            bool stitch = namedOfKnot && !IsGeneratedName(name);
            if (stitch && knot) knot->Stitches.push_back(name);
            Container(sub, stitch ? where + "." + name : where, false);
        }
    }
};

}  // namespace

StoryIndex::StoryIndex(std::string_view compiledJson) {
    if (compiledJson.substr(0, 3) == "\xEF\xBB\xBF") compiledJson.remove_prefix(3);
    // Declared before the story so that it is destroyed after it.
    engine::JsonArena::Scope arena;
    json story;
    try {
        story = engine::data_file::ParseJsonInArena(compiledJson, false);
    } catch (const engine::data_file::TooDeep& e) { throw IndexError(e.what()); } catch (const json::exception&) {
        throw IndexError("not JSON text");
    }
    if (!story.is_object()) throw IndexError("not JSON text");
    auto root = story.find("root");
    // The root ends in its named content, or in null when the story has no knots.
    if (root == story.end() || !root->is_array() || root->empty() ||
        !(root->back().is_object() || root->back().is_null()))
        throw IndexError("no \"root\" container: not a compiled story");

    if (auto defs = story.find("listDefs"); defs != story.end() && defs->is_object())
        for (auto& [list, items] : defs->items()) {
            // Creates the entry even when the list has no items, so the list's name is still
            // known.
            auto& names = lists_[list];
            if (items.is_object())
                for (auto& [item, value] : items.items()) names.push_back(item);
        }

    Walker walker{&start_, StoryIndex::OPENING, &directives_, &assignments_, &texts_, {}};
    // The story's opening lines, before its first knot.
    for (std::size_t i = 0; i + 1 < root->size(); ++i) walker.Container((*root)[i], "", false);
    // When this is null the loop below runs zero times and the index has no knots.
    const json& named = root->back();
    for (auto& [name, content] : named.items()) {
        if (name.empty() || name[0] == '#' || name == "global decl" || !content.is_array()) continue;
        knots_.push_back({name, {}, false, {}});
    }
    // All knots are in place before the walk starts, because walker.knot points into the vector
    // and a push_back could move its elements.
    knotNumbers_.reserve(knots_.size());
    for (std::size_t k = 0; k < knots_.size(); ++k) {
        knotNumbers_.emplace(knots_[k].Name, k);
        walker.knot = &knots_[k];
        walker.knotNumber = k;
        walker.Container(named[knots_[k].Name], knots_[k].Name, true);
    }
    drawsRandom_ = walker.drawsRandom;
    textsByHash_.reserve(texts_.size());
    nextOfSameHash_.assign(texts_.size(), NO_TEXT);
    for (std::size_t t = 0; t < texts_.size(); ++t) {
        // Texts sharing a hash form a chain with the newest at its head. If texts 2 and 5 collide,
        // the map holds 5, nextOfSameHash_[5] is 2 and nextOfSameHash_[2] is NO_TEXT.
        auto [it, fresh] = textsByHash_.try_emplace(HashOf(texts_[t].Text), t);
        if (!fresh) {
            nextOfSameHash_[t] = it->second;
            it->second = t;
        }
        longestText_ = std::max(longestText_, texts_[t].Text.size());
    }
}

std::optional<std::size_t> StoryIndex::TextPrinting(std::string_view line) const {
    // The whole line, or its beginning up to a blank where a printed value may
    // follow (without the blanks before it): the longest that is a text wins.
    // One pass hashes every such beginning, so a long line costs its length.
    struct Beginning {
        std::size_t Length;
        std::uint64_t Hash;
    };
    std::vector<Beginning> beginnings;
    std::uint64_t hash = 0, hashBeforeBlanks = 0;
    std::size_t beforeBlanks = 0;
    // One character beyond the longest text is read because a beginning is noticed at the blank
    // after it: with a longest text of 5, "Hello 42" needs index 5.
    const std::size_t end = std::min(line.size(), longestText_ + 1);
    for (std::size_t i = 0; i < end; ++i) {
        // True only at the first blank of a run, and i > 0 rules out an empty beginning. "You have
        // 3" yields lengths 3 and 8 here, and the whole line, 11, is added after the loop.
        if (line[i] == ' ' && beforeBlanks == i && i > 0) beginnings.push_back({i, hashBeforeBlanks});
        hash = Extend(hash, line[i]);
        if (line[i] != ' ') {
            beforeBlanks = i + 1;
            hashBeforeBlanks = hash;
        }
    }
    // A line cut short by the limit is longer than any text, and one ending in blanks already had
    // its trimmed beginning added in the loop.
    if (end == line.size() && beforeBlanks == line.size() && beforeBlanks > 0)
        beginnings.push_back({beforeBlanks, hashBeforeBlanks});
    for (auto b = beginnings.rbegin(); b != beginnings.rend(); ++b) {
        auto it = textsByHash_.find(b->Hash);
        if (it == textsByHash_.end()) continue;
        // Equal hashes do not prove equal texts, so the characters are compared along the chain.
        for (std::size_t t = it->second; t != NO_TEXT; t = nextOfSameHash_[t])
            if (line.substr(0, b->Length) == texts_[t].Text) return t;
    }
    return std::nullopt;
}

std::string_view StoryIndex::KnotName(std::size_t number) const {
    return number < knots_.size() ? std::string_view(knots_[number].Name) : std::string_view();
}

// The pointer leads into this index's own vector, so it must not be used after the index is gone.
const Knot* StoryIndex::FindKnot(std::string_view name) const {
    auto number = KnotNumber(name);
    return number ? &knots_[*number] : nullptr;
}

std::optional<std::size_t> StoryIndex::KnotNumber(std::string_view name) const {
    auto it = knotNumbers_.find(name);
    if (it == knotNumbers_.end()) return std::nullopt;
    return it->second;
}

bool StoryIndex::HasPath(std::string_view knot, std::string_view stitch) const {
    const Knot* k = FindKnot(knot);
    if (!k) return false;
    // An empty stitch asks about the knot alone.
    return stitch.empty() || std::find(k->Stitches.begin(), k->Stitches.end(), stitch) != k->Stitches.end();
}

std::string StoryIndex::Where(std::string_view runtimePath) const {
    auto dot = runtimePath.find('.');
    std::string knot(runtimePath.substr(0, dot));
    if (!FindKnot(knot)) return "";
    if (dot == std::string_view::npos) return knot;
    auto rest = runtimePath.substr(dot + 1);
    std::string stitch(rest.substr(0, rest.find('.')));
    // The second component may be an index or a generated name: "shop.0.c-1" gives "shop", as "0"
    // is not among its stitches.
    return HasPath(knot, stitch) ? knot + "." + stitch : knot;
}

}  // namespace storycheck
