#pragma once
// A persistent store of integers and floats by key, kept as one small JSON file
// ("prefs.json") in the user's configuration folder.
//
// Reading never fails: a key that is absent, or whose stored value is not of the
// asked type, gives the caller's default (a bad value is reported once per key).
// Changes stay in memory until Save(), and the current store saves itself at
// exit. A file that cannot be parsed is moved aside as
// "prefs.json.corrupt-<timestamp>" with one warning, so the player's file is
// never overwritten unseen.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    static constexpr std::string_view FILE_NAME = "prefs.json";

    // Loads the store kept in `file`. A missing file is an empty store.
    explicit PreferenceStore(std::filesystem::path file);
    // Saves pending changes.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The store the game uses, opened on first use in paths::ConfigDirectory().
    static PreferenceStore& Current();
    // Saves and closes the current store; the next Current() opens it again
    // (in the configuration folder of that moment).
    static void Reopen();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    // A whole number stored for a float reads as that number ("Volume": 0 is silence).
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // The same, brought into [lowest, highest] with a warning (once per key) when
    // the stored value is outside it.
    float GetFloatInRange(std::string_view key, float defaultValue, float lowest, float highest) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file atomically when there are unsaved changes. False (with an
    // error in the log) when it could not be written; the old file is then intact.
    bool Save();
    bool HasUnsavedChanges() const;
    const std::filesystem::path& File() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
