/*
 * Reads and rewrites the save index and reads the save files. Each change to the index follows one
 * path: ReadIndex loads it, the collection is edited in memory, and the whole text is written back
 * or handed to the caller. IndexRead::Writable guards that path, and a change stops when it is
 * false, because writing would then destroy entries that could not be read.
 */
#include "saves/save_state.h"

#include "engine/atomic_file.h"
#include "engine/log.h"

#include <fmt/chrono.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Larkspur::State {

namespace fs = std::filesystem;

namespace {

// "index.dat.corrupt-20261226-015007", numbered on when that name is taken.
fs::path AsideName(const fs::path& indexPath) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string base = indexPath.string() + fmt::format(".corrupt-{:%Y%m%d-%H%M%S}", local);
    fs::path aside = base;
    // The stamp has one-second steps, so a second damaged index in the same second gets "-2" and a
    // third "-3".
    for (int n = 2; fs::exists(aside); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

}  // namespace

SaveGameIndexEntry SaveState::CreateSave(const std::string& saveName) const {
    SaveGameIndexEntry e;
    e.Name = saveName;
    e.FileName = NewUuid() + ".sav";
    return e;
}

std::optional<std::string> SaveState::ReadFromFileSystem(const fs::path& path, std::string* error) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Saved at once, because the existence check below may change errno.
        const int err = errno;
        std::error_code ec;
        // A missing file is a normal empty result. When even its existence can't be determined,
        // the case falls through to the error, so that an unreachable index is not taken for a new
        // one.
        if (!fs::exists(path, ec) && !ec) return std::string();
        if (error) *error = "cannot open " + path.string() + ": " + std::strerror(err);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::string s = std::move(text).str();
    if (s.starts_with("\xEF\xBB\xBF")) s.erase(0, 3);
    return s;
}

bool SaveState::WriteToFileSystem(const fs::path& path, std::string_view text, std::string* error) const {
    return engine::WriteFileAtomically(path, text, error);
}

// Three outcomes matter to callers: a missing or empty index is an empty collection that may be
// written, an unreadable one must be left alone, and a damaged one may be replaced only after it
// has been renamed.
IndexRead SaveState::ReadIndex(const fs::path& indexPath) const {
    IndexRead result;
    auto text = ReadFromFileSystem(indexPath, &result.Error);
    if (!text) {
        result.Writable = false;
        engine::log::Error("The save index can't be read: {}", result.Error);
        return result;
    }
    if (text->empty()) return result;
    if (auto parsed = CreateFromJson(*text)) {
        result.Collection = std::move(*parsed);
        return result;
    }
    // Never written over: the saves it lists may still be recovered by hand.
    const fs::path aside = AsideName(indexPath);
    std::error_code ec;
    fs::rename(indexPath, aside, ec);
    if (ec) {
        // The damaged file still has the index's name, so a write now would replace it.
        result.Writable = false;
        result.Error = "the save index is damaged and can't be moved aside: " + ec.message();
        engine::log::Error("The save index {} is not valid and can't be moved aside ({}); it is left as it is.",
                           indexPath.string(), ec.message());
        return result;
    }
    engine::log::Error("The save index {} is not valid; it was moved aside as {} and a new one is started.",
                       indexPath.string(), aside.filename().string());
    return result;
}

std::optional<std::string> SaveState::IndexWith(const fs::path& indexPath, const SaveGameIndexEntry& save,
                                                std::string* error) const {
    IndexRead index = ReadIndex(indexPath);
    if (!index.Writable) {
        if (error) *error = index.Error;
        return std::nullopt;
    }
    // Removing before adding moves a save made again to the end. Saving quick-1 into quick-1,
    // quick-2, quick-3 gives quick-2, quick-3, quick-1, and RotatingSlots reads age from that
    // order.
    index.Collection.RemoveIfFound(save);
    index.Collection.Add(save);
    return index.Collection.ToJson();
}

bool SaveState::UpdateIndex(const fs::path& indexPath, const SaveGameIndexEntry& save, std::string* error) const {
    auto text = IndexWith(indexPath, save, error);
    return text && WriteToFileSystem(indexPath, *text, error);
}

bool SaveState::RemoveFromIndex(const fs::path& indexPath, const SaveGameIndexEntry& save, std::string* error) const {
    IndexRead index = ReadIndex(indexPath);
    if (!index.Writable) {
        if (error) *error = index.Error;
        return false;
    }
    index.Collection.RemoveIfFound(save);
    if (index.Collection.HasSaves()) return WriteToFileSystem(indexPath, index.Collection.ToJson(), error);
    // No saves are left: no index either (removing a name is atomic in itself).
    std::error_code ec;
    // Removing a file that is already gone sets no error, so an index that was missing from the
    // start counts as success.
    fs::remove(indexPath, ec);
    if (ec) {
        if (error) *error = "cannot remove " + indexPath.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace Larkspur::State
