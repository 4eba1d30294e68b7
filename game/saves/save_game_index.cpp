/*
 * Keeps the index of saved games: finds entries by file name, turns the collection into JSON and
 * back, and fills in an entry's date, scene and player. ToJson and FromJson both go through FIELDS
 * and FieldOf, so they agree on the member names. Dates are written and capitalised with the
 * user's locale, and NewUuid makes random identifiers.
 */
#include "saves/save_game_index.h"

#include "story/game.h"
#include "story/game_state.h"

#include <nlohmann/json.hpp>

#include <sys/random.h>

#include <cerrno>
#include <clocale>
#include <cwchar>
#include <ctime>
#include <iomanip>
#include <locale>
#include <random>
#include <sstream>

namespace Larkspur::State {

namespace {

using json = nlohmann::ordered_json;

// The five members in the order the index writes them.
constexpr std::string_view FIELDS[] = {"Name", "CreatedOn", "FileName", "SceneName", "Player"};

// The order must match FIELDS, since the same i picks the JSON name there and the member here. i
// isn't checked.
std::string* FieldOf(SaveGameIndexEntry& e, std::size_t i) {
    std::string* fields[] = {&e.Name, &e.CreatedOn, &e.FileName, &e.SceneName, &e.Player};
    return fields[i];
}

// The user's locale from the environment; the classic one when it names none installed.
const std::locale& UserLocale() {
    // Looked up once and kept; std::locale throws when the environment names a locale that isn't
    // installed.
    static const std::locale user = [] {
        try {
            return std::locale("");
        } catch (const std::exception&) { return std::locale::classic(); }
    }();
    return user;
}

}  // namespace

const SaveGameIndexEntry* SaveGameCollection::CheckIfFound(std::string_view fileName) const {
    for (const auto& e : saves)
        if (e.FileName == fileName) return &e;
    return nullptr;
}

void SaveGameCollection::RemoveIfFound(const SaveGameIndexEntry& save) {
    for (auto it = saves.begin(); it != saves.end(); ++it)
        if (it->FileName == save.FileName) {
            saves.erase(it);
            return;
        }
}

std::string SaveGameCollection::ToJson() const {
    json list = json::array();
    // A copy, because FieldOf needs an entry it could change.
    for (auto e : saves) {
        json entry = json::object();
        for (std::size_t i = 0; i < std::size(FIELDS); ++i) entry[std::string(FIELDS[i])] = *FieldOf(e, i);
        list.push_back(std::move(entry));
    }
    // Bad UTF-8 in a name must not stop a save: it is replaced, not thrown.
    return json{{"saves", std::move(list)}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Tells damage from emptiness: text that isn't a JSON object, or an entry of the wrong shape,
// gives nullopt for the whole index, while an object without "saves" gives an empty collection.
std::optional<SaveGameCollection> SaveGameCollection::FromJson(std::string_view text) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    SaveGameCollection c;
    auto it = doc.find("saves");
    if (it == doc.end()) return c;
    if (!it->is_array()) return std::nullopt;
    for (const auto& item : *it) {
        if (!item.is_object()) return std::nullopt;
        SaveGameIndexEntry e;
        for (std::size_t i = 0; i < std::size(FIELDS); ++i) {
            auto f = item.find(std::string(FIELDS[i]));
            // A missing or null member keeps its default, so an index lacking one can still be
            // read.
            if (f == item.end() || f->is_null()) continue;
            if (!f->is_string()) return std::nullopt;
            *FieldOf(e, i) = f->get<std::string>();
        }
        c.saves.push_back(std::move(e));
    }
    return c;
}

// Leaves Name and FileName alone. Without a running game or a current scene, the scene and player
// become empty rather than keeping old values.
void SaveGameIndexEntry::UpdateMetaData() {
    CreatedOn = FormatCreatedOn(std::time(nullptr));
    auto* state = Moonhollow::Game::State();
    SceneName = state && state->CurrentScene ? state->CurrentScene->Name : std::string();
    auto* game = Moonhollow::Game::Instance();
    Player = game && game->script() ? game->Player() : std::string();
}

std::string FormatCreatedOn(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    std::ostringstream out;
    out.imbue(UserLocale());
    out << std::put_time(&local, "%A, %d %B %Y %H:%M:%S");
    return out.str();
}

std::string ToUpperLocale(std::string_view text) {
    // Through wide characters, so that accented letters have capitals too.
    const std::locale& loc = UserLocale();
    std::u32string wide;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        // The length follows from the lead byte's top bits. 0 marks a byte that can't start a
        // character, and a sequence cut off by the end is treated the same way, so nothing past
        // the text is read.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > text.size()) {
            wide.push_back(c);  // not UTF-8: kept byte for byte below
            ++i;
            continue;
        }
        // For é, the bytes C3 A9: C3 & 1F is 3, then 3 << 6 | 29 gives E9. Its capital C9 is
        // written back below as C3 89.
        char32_t cp = len == 1 ? c : c & (0x7f >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (text[i + k] & 0x3f);
        wide.push_back(cp);
        i += len;
    }
    std::string out;
    for (char32_t cp : wide) {
        // Where wchar_t is narrower than four bytes, only ASCII is capitalised, since other
        // characters might not fit.
        if (cp < 0x80 || sizeof(wchar_t) >= 4) cp = char32_t(std::toupper(wchar_t(cp), loc));
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xc0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3f)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xe0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3f)));
            out.push_back(char(0x80 | (cp & 0x3f)));
        } else {
            out.push_back(char(0xf0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3f)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3f)));
            out.push_back(char(0x80 | (cp & 0x3f)));
        }
    }
    return out;
}

std::string NewUuid() {
    // From the kernel each time: a generator kept in the process would hand
    // the same names to every process forked from it.
    unsigned char b[16];
    std::size_t got = 0;
    // getrandom may hand over fewer bytes than asked for or be interrupted by a signal, so it is
    // called until b is full. Another error leaves the loop, and random_device then fills all 16
    // bytes afresh.
    while (got < sizeof b) {
        ssize_t n = ::getrandom(b + got, sizeof b - got, 0);
        if (n > 0)
            got += std::size_t(n);
        else if (errno != EINTR)
            break;
    }
    if (got < sizeof b) {
        std::random_device rd;
        for (auto& x : b) x = static_cast<unsigned char>(rd());
    }
    // These two lines fix 6 of the 128 bits, which leaves 122 random.
    b[6] = (b[6] & 0x0f) | 0x40;  // version 4
    b[8] = (b[8] & 0x3f) | 0x80;  // RFC 4122 variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < 16; ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits, 36
        // characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) s.push_back('-');
        s.push_back(HEX[b[i] >> 4]);
        s.push_back(HEX[b[i] & 15]);
    }
    return s;
}

}  // namespace Larkspur::State
