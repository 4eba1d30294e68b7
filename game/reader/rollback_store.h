#pragma once
// The lines of this run, kept so the reader can step back and forward through
// them. Each holds the story's saved state and the stage it was shown on. A
// state is stored deflated against the last key state before it (most of a
// state is the same from one line to the next), so a line costs a few hundred
// bytes however long the run; a key is taken every KEY_INTERVAL lines, or
// sooner when the story has moved far from the last one.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Larkspur::Moonhollow {

struct StageActor {
    std::string Name;
    std::string Mood;
    bool operator==(const StageActor&) const = default;
};

// What stood on the stage when a line was shown.
struct StagePicture {
    std::string Room;                // the active scene
    std::vector<StageActor> Actors;  // on stage, each with its expression
    std::vector<std::string> Props;  // shown
    bool operator==(const StagePicture&) const = default;
};

struct RollbackPoint {
    std::string Story;  // the story's saved state, standing on the line
    StagePicture Stage;
    std::size_t HistoryEntry = 0;  // where the line's entry is in the reader's log
};

class RollbackStore {
public:
    static constexpr std::size_t KEY_INTERVAL = 64;

    void Push(const RollbackPoint& point);
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    // The point as it was pushed; throws std::out_of_range past the end.
    RollbackPoint At(std::size_t index) const;
    std::size_t HistoryEntryAt(std::size_t index) const { return entries_.at(index).historyEntry; }
    // Keeps the first `size` points.
    void Truncate(std::size_t size);
    void Clear() { Truncate(0); }
    // Memory the points hold, their bookkeeping included.
    std::size_t Bytes() const;

private:
    struct Entry {
        std::string packed;  // deflated, against the key's state unless it is a key
        std::uint32_t rawSize = 0;
        std::uint32_t key = 0;  // index of its key entry (itself for a key)
        std::shared_ptr<const StagePicture> stage;
        std::size_t historyEntry = 0;
    };
    const std::string& KeyText(std::size_t key) const;

    std::vector<Entry> entries_;
    // The newest key's state, unpacked: the dictionary of the points after it.
    mutable std::size_t cachedKey_ = SIZE_MAX;
    mutable std::string cachedKeyText_;
};

}  // namespace Larkspur::Moonhollow
