#include "reader/rollback_store.h"

#include <zlib.h>

#include <stdexcept>

namespace Larkspur::Moonhollow {

namespace {

// Raw deflate (no header or checksum: the store keeps its own sizes), with the
// key state as the preset dictionary when there is one.
std::string Deflate(std::string_view text, std::string_view dictionary) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("cannot start the line store's compressor");
    if (!dictionary.empty())
        deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dictionary.data()), uInt(dictionary.size()));
    std::string out(deflateBound(&z, uLong(text.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int result = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (result != Z_STREAM_END) throw std::runtime_error("the line store's compressor did not finish");
    out.shrink_to_fit();
    return out;
}

std::string Inflate(std::string_view packed, std::size_t rawSize, std::string_view dictionary) {
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) throw std::runtime_error("cannot start the line store's decompressor");
    if (!dictionary.empty())
        inflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dictionary.data()), uInt(dictionary.size()));
    std::string out(rawSize, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = uInt(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int result = inflate(&z, Z_FINISH);
    const auto produced = z.total_out;
    inflateEnd(&z);
    if (result != Z_STREAM_END || produced != rawSize) throw std::runtime_error("a stored line does not unpack");
    return out;
}

}  // namespace

const std::string& RollbackStore::KeyText(std::size_t key) const {
    if (cachedKey_ != key) {
        const Entry& entry = entries_.at(key);
        cachedKeyText_ = Inflate(entry.packed, entry.rawSize, {});
        cachedKey_ = key;
    }
    return cachedKeyText_;
}

void RollbackStore::Push(const RollbackPoint& point) {
    Entry entry;
    entry.rawSize = std::uint32_t(point.Story.size());
    entry.historyEntry = point.HistoryEntry;
    // Most lines stand on the stage of the line before: share it.
    if (!entries_.empty() && *entries_.back().stage == point.Stage)
        entry.stage = entries_.back().stage;
    else
        entry.stage = std::make_shared<const StagePicture>(point.Stage);

    const std::size_t index = entries_.size();
    bool key = entries_.empty() || index - entries_.back().key >= KEY_INTERVAL;
    if (!key) {
        entry.key = entries_.back().key;
        entry.packed = Deflate(point.Story, KeyText(entry.key));
        // Far from its key (a new part of the story): cheaper as a key of its own.
        key = entry.packed.size() > point.Story.size() / 4;
    }
    if (key) {
        entry.key = std::uint32_t(index);
        entry.packed = Deflate(point.Story, {});
        cachedKey_ = index;
        cachedKeyText_ = point.Story;
    }
    entries_.push_back(std::move(entry));
}

RollbackPoint RollbackStore::At(std::size_t index) const {
    const Entry& entry = entries_.at(index);
    RollbackPoint point;
    const std::string& keyText = KeyText(entry.key);
    point.Story = entry.key == index ? keyText : Inflate(entry.packed, entry.rawSize, keyText);
    point.Stage = *entry.stage;
    point.HistoryEntry = entry.historyEntry;
    return point;
}

void RollbackStore::Truncate(std::size_t size) {
    if (size >= entries_.size()) return;
    entries_.resize(size);
    if (cachedKey_ != SIZE_MAX && cachedKey_ >= size) {
        cachedKey_ = SIZE_MAX;
        cachedKeyText_.clear();
    }
}

std::size_t RollbackStore::Bytes() const {
    std::size_t bytes = entries_.capacity() * sizeof(Entry);
    const StagePicture* counted = nullptr;
    for (const auto& entry : entries_) {
        if (entry.packed.capacity() > std::string().capacity()) bytes += entry.packed.capacity();
        if (entry.stage.get() != counted) {  // shared runs are counted once
            counted = entry.stage.get();
            bytes += sizeof(StagePicture) + counted->Room.capacity();
            for (const auto& actor : counted->Actors)
                bytes += sizeof(StageActor) + actor.Name.capacity() + actor.Mood.capacity();
            for (const auto& prop : counted->Props) bytes += sizeof(std::string) + prop.capacity();
        }
    }
    return bytes;
}

}  // namespace Larkspur::Moonhollow
