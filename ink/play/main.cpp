// ink-play: plays a compiled story in a terminal, or in machine mode (--jsonl) prints one JSON
// object per step so transcripts can be compared with another player's.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ink/story.h"
#include "json.h"

namespace {

// Limits a --jsonl run in a story that keeps offering choices, since once the given list is used
// up index 0 is taken each time.
constexpr int DEFAULT_MAX_CHOICES = 500;

// Ends the program through the handler in main with exit code 2. It does not derive from
// std::exception, so handlers for that type let it pass.
struct UsageError {
    std::string message;
};

struct Options {
    bool jsonl = false;
    bool roundtrip = false;       // save and restore into a fresh story at every choice
    bool roundtripLines = false;  // ... and after every line, wherever the story is (a function, a tunnel, a thread)
    std::vector<long long> choices;
    long long maxChoices = DEFAULT_MAX_CHOICES;
    int seed = 0;
    std::string story;
};

// Accepts a whole decimal number within lo..hi and leaves out untouched on failure. One leading
// plus is removed because from_chars does not take it: "+3" gives 3, "++3" fails. Text such as
// "3x" fails because parsing stops before the end, and an overflow fails through r.ec.
bool ParseInt(std::string_view s, long long lo, long long hi, long long& out) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    long long v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

std::string Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    // Blank or empty text has no first character to keep; past this point the last search must
    // succeed, so e is at least b.
    if (b == std::string_view::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

Options ParseArgs(int argc, char** argv) {
    Options o;
    bool haveStory = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Advances i so that the loop does not read the value as an option again. The next
        // argument is taken whatever it starts with, which is what lets "--seed -5" work.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw UsageError{a + " needs a value"};
            return argv[++i];
        };
        if (a == "--jsonl")
            o.jsonl = true;
        else if (a == "--roundtrip")
            o.roundtrip = true;
        else if (a == "--roundtrip-lines")
            o.roundtrip = o.roundtripLines = true;
        else if (a == "--choices") {
            std::string v = value();
            std::stringstream ss(v);
            std::string part;
            // An empty value means no choices. Numbers are appended, so a repeated --choices
            // extends the list.
            if (!v.empty())
                while (std::getline(ss, part, ',')) {
                    long long n;
                    if (!ParseInt(Trim(part), 0, 2147483647, n))
                        throw UsageError{"--choices: '" + part + "' is not a choice index"};
                    o.choices.push_back(n);
                }
            // getline yields no empty part after a final comma, so "1,2," would pass as two
            // numbers without this test. In "1,,2" the empty middle part does appear and ParseInt
            // refuses it.
            if (!v.empty() && v.back() == ',') throw UsageError{"--choices: '' is not a choice index"};
        } else if (a == "--max-choices") {
            std::string v = value();
            if (!ParseInt(v, 0, 2147483647, o.maxChoices))
                throw UsageError{"--max-choices: '" + v + "' is not a count"};
        } else if (a == "--seed") {
            std::string v = value();
            long long n;
            if (!ParseInt(v, -2147483648LL, 2147483647, n)) throw UsageError{"--seed: '" + v + "' is not an integer"};
            o.seed = static_cast<int>(n);
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" does not get here; it is taken as the story's file name.
            throw UsageError{"unknown option " + a};
        } else {
            if (haveStory) throw UsageError{"more than one story file given (" + o.story + ", " + a + ")"};
            o.story = a;
            haveStory = true;
        }
    }
    if (!haveStory) throw UsageError{"no story file given"};
    return o;
}

// Stories are at most a few megabytes; a folder, a device or a pipe is no story.
constexpr std::uintmax_t MAX_STORY_BYTES = 256ull << 20;

std::string ReadFile(const std::string& path) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec) throw UsageError{"cannot read " + path + ": " + ec.message()};
    if (std::filesystem::is_directory(status)) throw UsageError{path + " is a folder, not a story file"};
    if (!std::filesystem::is_regular_file(status))
        throw UsageError{path + " is not a regular file (a device or a pipe)"};
    // The size is checked before reading so that a huge file is refused without being loaded. If
    // the size cannot be found, reading is still tried.
    if (auto size = std::filesystem::file_size(path, ec); !ec && size > MAX_STORY_BYTES)
        throw UsageError{path + " is " + std::to_string(size) + " bytes, more than the " +
                         std::to_string(MAX_STORY_BYTES) + " a story may have"};
    // Binary mode keeps the bytes as stored, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw UsageError{"cannot read " + path};
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) throw UsageError{"cannot read " + path};
    return ss.str();
}

// Makes a message fit on one output line: a run of line breaks, with the blanks before it, becomes
// one space, so "a \n\nb" gives "a b". The space is written only when another character follows,
// so trailing breaks add nothing.
std::string OneLine(std::string_view s) {
    std::string out;
    bool space = false;
    for (char c : s) {
        if (c == '\n' || c == '\r') {
            space = true;
            continue;
        }
        if (space) {
            while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
            out += ' ';
            space = false;
        }
        out += c;
    }
    return Trim(out);
}

// A story that fails to load becomes a UsageError, so it exits with 2 like a bad argument rather
// than with 1 like an error during play.
std::unique_ptr<ink::Story> MakeStory(const std::string& text) {
    try {
        return std::make_unique<ink::Story>(text);
    } catch (const ink::LoadError& e) { throw UsageError{"invalid story: " + OneLine(e.what())}; }
}

// Returns 0 when the story ends or the choice limit stops it, and 1 after an error, which is
// itself written as a JSON line. Choices come from the options, not from input.
int PlayJsonl(const std::string& text, const Options& o) {
    auto story = MakeStory(text);
    story->SetRandomSeed(o.seed);
    std::string line;
    auto emit = [&](const std::string& s) {
        std::fwrite(s.data(), 1, s.size(), stdout);
        std::fputc('\n', stdout);
    };
    // Returns 1 so that callers can write "return fail(...)"; roundTrip ignores that value and
    // reports false instead.
    auto fail = [&](std::string_view message) {
        line = "{\"error\":";
        std::string m = OneLine(message);
        ink::json::WriteTextString(line, m.empty() ? "story error" : m);
        line += '}';
        emit(line);
        return 1;
    };
    // The state saved and loaded into a fresh story, which plays on in its place.
    auto roundTrip = [&]() -> bool {
        try {
            std::string saved = story->StateToJson();
            auto fresh = MakeStory(text);
            fresh->LoadStateJson(saved);
            // Replaced only once the load has succeeded. The seed is not set again, so the fresh
            // story's random state comes from the saved text alone. References into the old story,
            // such as its tags or choices, are dead after this.
            story = std::move(fresh);
            return true;
        } catch (const std::exception& e) {
            fail(std::string("state round trip failed: ") + e.what());
            return false;
        }
    };
    long long taken = 0;
    for (;;) {
        while (story->CanContinue()) {
            std::string t;
            try {
                t = story->Continue();
            } catch (const ink::StoryError& e) { return fail(e.what()); }
            // The newline that ends the line is dropped, so the JSON text holds only the words.
            if (!t.empty() && t.back() == '\n') t.pop_back();
            line = "{\"text\":";
            ink::json::WriteTextString(line, t);
            line += ",\"tags\":[";
            const auto& tags = story->CurrentTags();
            for (size_t i = 0; i < tags.size(); ++i) {
                if (i) line += ',';
                ink::json::WriteTextString(line, tags[i]);
            }
            line += "]}";
            emit(line);
            // Skipped when no more text follows: --roundtrip-lines also sets roundtrip, so a stop
            // at choices gets its round trip below, once.
            if (o.roundtripLines && story->CanContinue() && !roundTrip()) return 1;
        }
        if (story->CurrentChoices().empty()) {
            emit("{\"end\":true}");
            return 0;
        }
        // Must come before the choices are fetched, as it replaces the story that owns them. The
        // choices printed are therefore those of the restored story.
        if (o.roundtrip && !roundTrip()) return 1;
        const auto& choices = story->CurrentChoices();
        line = "{\"choices\":[";
        for (size_t i = 0; i < choices.size(); ++i) {
            if (i) line += ',';
            ink::json::WriteTextString(line, choices[i].Text);
        }
        line += "]}";
        emit(line);
        // Tested after the choices are printed, so "--max-choices 0" still shows the first set and
        // then stops with success.
        if (taken >= o.maxChoices) {
            emit("{\"stopped\":\"max-choices\"}");
            return 0;
        }
        // With "--choices 1,0" the first two picks are 1 and 0, and each later one is 0.
        long long index = taken < static_cast<long long>(o.choices.size()) ? o.choices[taken] : 0;
        // Checked before the "chose" line goes out, so that line appears only for an index that
        // exists: with 3 choices, 0 to 2.
        if (index >= static_cast<long long>(choices.size()))
            return fail("choice index " + std::to_string(index) + " out of range (" + std::to_string(choices.size()) +
                        " choices)");
        emit("{\"chose\":" + std::to_string(index) + "}");
        try {
            story->ChooseChoiceIndex(static_cast<int>(index));
        } catch (const ink::StoryError& e) { return fail(e.what()); }
        ++taken;
    }
}

// Of the options only the seed matters here; choices are read from standard input.
int PlayInteractive(const std::string& text, const Options& o) {
    auto story = MakeStory(text);
    story->SetRandomSeed(o.seed);
    for (;;) {
        while (story->CanContinue()) {
            try {
                std::cout << story->Continue();
            } catch (const ink::StoryError& e) {
                std::cout << "Story error: " << OneLine(e.what()) << "\n";
                return 1;
            }
            const auto& tags = story->CurrentTags();
            if (!tags.empty()) {
                std::cout << "  #";
                // Two tags a and b print as "  # a # b".
                for (size_t i = 0; i < tags.size(); ++i) std::cout << (i ? " # " : " ") << tags[i];
                std::cout << "\n";
            }
        }
        const auto& choices = story->CurrentChoices();
        if (choices.empty()) return 0;
        std::cout << "\n";
        for (size_t i = 0; i < choices.size(); ++i) std::cout << (i + 1) << ": " << choices[i].Text << "\n";
        for (;;) {
            std::cout << "?> " << std::flush;
            std::string input;
            // End of input counts as leaving the game, not as an error.
            if (!std::getline(std::cin, input)) return 0;
            long long n;
            // Choices are shown from 1 but indexed from 0, so typing 3 picks index 2. The bounds
            // keep n - 1 inside the list; other input asks again.
            if (ParseInt(Trim(input), 1, static_cast<long long>(choices.size()), n)) {
                story->ChooseChoiceIndex(static_cast<int>(n - 1));
                break;
            }
            std::cout << "Type a number from 1 to " << choices.size() << ".\n";
        }
    }
}

}  // namespace

// Exit codes: 0 for a finished or stopped play, 1 for an error while playing, 2 for bad arguments
// or a story that cannot be read or loaded.
int main(int argc, char** argv) {
    try {
        Options o = ParseArgs(argc, argv);
        std::string text = ReadFile(o.story);
        int code = o.jsonl ? PlayJsonl(text, o) : PlayInteractive(text, o);
        std::fflush(stdout);
        return code;
    } catch (const UsageError& e) {
        // Flushed first so that output already produced comes before the message when both streams
        // go to the same place.
        std::fflush(stdout);
        std::fprintf(stderr, "ink-play: %s\n", OneLine(e.message).c_str());
        return 2;
    }
}
