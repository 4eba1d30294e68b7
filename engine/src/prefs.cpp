/*
 * Keeps named integers and floats in one JSON object, loaded when a store is constructed and
 * written back by Save or, for pending changes, by the destructor. Getters read the copy in memory
 * and fall back to the caller's default; setters and deletions change that copy and mark it dirty.
 * Loading also decides whether the file may be overwritten later, and Save obeys that decision. A
 * shared store is opened on first use and lives until it is reopened or the program exits.
 */
#include "engine/prefs.h"

#include "engine/data_file.h"

#include "engine/atomic_file.h"
#include "engine/log.h"
#include "engine/paths.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <system_error>

namespace engine {

using nlohmann::json;

struct PreferenceStore::Impl {
    std::filesystem::path file;
    json values = json::object();
    bool dirty = false;
    // Set when the file on disk could be neither read nor moved aside: writing
    // would destroy what is there, so the store keeps changes in memory only.
    bool readOnly = false;
    // The last save failed and nothing changed since: closing the store doesn't try
    // (and report) the same failure again.
    bool saveFailed = false;
    // Keys already warned about, so a getter called every frame logs a bad value once. It is
    // mutable because the const getters add to it.
    mutable std::set<std::string, std::less<>> reported;

    void Load();
    void SetAsideCorrupt(std::string_view reason);
    void ReportBadValue(std::string_view key, std::string_view expected) const;
    // A key written anew is good again; report it afresh if it turns bad later.
    void Changed(std::string_view key) {
        if (auto r = reported.find(key); r != reported.end()) reported.erase(r);
        dirty = true;
        saveFailed = false;
    }
};

namespace {

// Local time to the second, so two calls within one second can return the same text;
// SetAsideCorrupt adds a counter for that case.
std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Floats are kept as the shortest decimal that reads back as the same float, so
// the file shows 0.3 rather than 0.30000001192092896.
double ShortestDecimal(float value) {
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    double out = value;
    if (ec == std::errc()) std::from_chars(text, end, out);
    return out;
}

}  // namespace

// Each early return leaves values as the empty object, so the getters then answer with their
// defaults.
void PreferenceStore::Impl::Load() {
    std::error_code ec;
    // With an error code, exists returns false both for a missing file and for a failed check.
    // Only the failed check sets ec, and since a file may be there after all, the store becomes
    // read-only.
    if (!std::filesystem::exists(file, ec)) {
        if (ec) {
            log::Warning("Cannot look for the preferences file {}: {}. Using the defaults.", file.string(),
                         ec.message());
            readOnly = true;
        }
        return;  // first run: the defaults, silently
    }
    // Preferences are a few hundred bytes; anything near a megabyte is not ours.
    constexpr std::uintmax_t MAX_PREFERENCES_BYTES = 1u << 20;
    std::string error;
    auto text = data_file::Read(file, error, MAX_PREFERENCES_BYTES);
    if (!text) {
        log::Warning("Cannot read the preferences file {}: it {}. Using the defaults; it will not be overwritten.",
                     file.string(), error);
        readOnly = true;
        return;
    }
    json parsed = data_file::ParseJsonOrDiscard(*text);
    if (parsed.is_discarded()) return SetAsideCorrupt("it is not valid JSON");
    // Valid JSON such as [1, 2] or 5 gets here. The setters index values by name, which the
    // library refuses on anything but an object or null.
    if (!parsed.is_object()) return SetAsideCorrupt("it does not hold a set of named values");
    values = std::move(parsed);
}

// After a successful rename readOnly stays false, so the next Save can create a fresh file under
// the original name.
void PreferenceStore::Impl::SetAsideCorrupt(std::string_view reason) {
    auto backup = file;
    backup += ".corrupt-" + Timestamp();
    std::error_code ec;
    // A rename would replace an existing backup on POSIX, so names already taken are skipped by
    // appending -1, -2 and so on.
    for (int n = 1; std::filesystem::exists(backup, ec); ++n) {
        backup = file;
        backup += ".corrupt-" + Timestamp() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, backup, ec);
    if (ec) {
        log::Warning(
            "The preferences file {} is unusable ({}) and could not be moved aside ({}). "
            "Using the defaults; the file will not be overwritten.",
            file.string(), reason, ec.message());
        readOnly = true;
        return;
    }
    log::Warning("The preferences file {} is unusable ({}). Using the defaults; the old file is kept as {}.",
                 file.string(), reason, backup.filename().string());
}

void PreferenceStore::Impl::ReportBadValue(std::string_view key, std::string_view expected) const {
    if (!reported.emplace(key).second) return;
    log::Warning("The stored preference \"{}\" is not {}; using the default.", key, expected);
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : impl_(std::make_unique<Impl>()) {
    impl_->file = std::move(file);
    impl_->Load();
}

PreferenceStore::~PreferenceStore() {
    if (impl_ && impl_->dirty && !impl_->saveFailed) Save();
}

namespace {
std::unique_ptr<PreferenceStore>& CurrentSlot() {
    struct Slot {
        // The log must outlive the store, which may report a failed save at exit:
        // touching it before this slot is built makes it be destroyed after it.
        Slot() { log::RemoveSink(0); }
        std::unique_ptr<PreferenceStore> store;
    };
    static Slot slot;
    return slot.store;
}
}  // namespace

PreferenceStore& PreferenceStore::Current() {
    auto& slot = CurrentSlot();
    if (!slot) slot = std::make_unique<PreferenceStore>(paths::ConfigDirectory() / FILE_NAME);
    return *slot;
}

// Destroying the store saves pending changes first; the next Current() reads the file again.
// References obtained from Current() earlier dangle after this.
void PreferenceStore::Reopen() { CurrentSlot().reset(); }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return defaultValue;
    if (it->is_number_integer()) {
        // The parser stores non-negative integers as unsigned, while SetInt stores signed ones, so
        // both forms occur. Each is checked at full width before narrowing: 3000000000 exceeds the
        // int maximum of 2147483647, so it is reported and the default returned. A stored 3.0
        // counts as a float and is refused too.
        if (it->is_number_unsigned()) {
            auto v = it->get<std::uint64_t>();
            if (v <= std::uint64_t(std::numeric_limits<int>::max())) return int(v);
        } else {
            auto v = it->get<std::int64_t>();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return int(v);
        }
    }
    impl_->ReportBadValue(key, "an integer");
    return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return defaultValue;
    if (it->is_number()) {
        double v = it->get<double>();
        // Whole numbers are accepted, so a stored 1 reads as 1.0. The range is checked before the
        // cast because converting a double beyond float's range is undefined; 1e39 therefore
        // yields the default.
        if (v >= -std::numeric_limits<float>::max() && v <= std::numeric_limits<float>::max()) return float(v);
    }
    impl_->ReportBadValue(key, "a float");
    return defaultValue;
}

// The default passes through the same limits: with no stored value, a default of 2 and a range of
// 0 to 1, the result is 1. The stored value itself is left unchanged.
float PreferenceStore::GetFloatInRange(std::string_view key, float defaultValue, float lowest, float highest) const {
    const float v = GetFloat(key, defaultValue);
    if (v >= lowest && v <= highest) return v;
    const float brought = v < lowest ? lowest : highest;
    if (impl_->reported.emplace(key).second)
        log::Warning("The stored preference \"{}\" is {}, outside {} to {}; using {}.", key, v, lowest, highest,
                     brought);
    return brought;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    impl_->values[std::string(key)] = value;
    impl_->Changed(key);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    impl_->values[std::string(key)] = ShortestDecimal(value);
    impl_->Changed(key);
}

// True for a value of the wrong type as well, so a getter may still return its default for this
// key.
bool PreferenceStore::HasKey(std::string_view key) const { return impl_->values.contains(key); }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = impl_->values.find(key);
    // Deleting an absent key changes nothing, so it must not cause a write.
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    impl_->dirty = true;
}

void PreferenceStore::DeleteAll() {
    if (impl_->values.empty()) return;
    impl_->values = json::object();
    impl_->dirty = true;
}

// On failure dirty stays set, so a later explicit call tries again, while saveFailed keeps the
// destructor from repeating the attempt.
bool PreferenceStore::Save() {
    if (!impl_->dirty) return true;
    if (impl_->readOnly) {
        log::Error("Preferences not saved: {} could not be read and is left as it was.", impl_->file.string());
        impl_->saveFailed = true;
        return false;
    }
    std::string error;
    if (!WriteFileAtomically(impl_->file, impl_->values.dump(2) + "\n", &error)) {
        log::Error("Preferences not saved: {}", error);
        impl_->saveFailed = true;
        return false;
    }
    impl_->dirty = false;
    return true;
}

bool PreferenceStore::HasUnsavedChanges() const { return impl_->dirty; }
const std::filesystem::path& PreferenceStore::File() const { return impl_->file; }

}  // namespace engine
