#include "scene_json.h"

#include "internal.h"

#include "engine/data_file.h"
#include "engine/scene_format.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace engine::detail {

float SceneValue::Float() const {
    switch (kind_) {
    case Kind::Integer:
        return static_cast<float>(integer_);
    case Kind::Unsigned:
        return static_cast<float>(unsigned_);
    case Kind::Float:
        return static_cast<float>(float_);
    default:
        return 0;
    }
}

const SceneValue* SceneValue::Find(std::string_view key) const {
    auto members = Members();
    auto at = std::lower_bound(members.begin(), members.end(), key,
                               [](const SceneMember& m, std::string_view k) { return m.key < k; });
    return at != members.end() && at->key == key ? &at->value : nullptr;
}

nlohmann::json SceneValue::ToJson() const {
    switch (kind_) {
    case Kind::Null:
        return nullptr;
    case Kind::Boolean:
        return boolean_;
    case Kind::Integer:
        return integer_;
    case Kind::Unsigned:
        return unsigned_;
    case Kind::Float:
        return float_;
    case Kind::String:
        return std::string(Text());
    case Kind::Array: {
        nlohmann::json out = nlohmann::json::array();
        out.get_ref<nlohmann::json::array_t&>().reserve(count_);
        for (auto& item : Items()) out.push_back(item.ToJson());
        return out;
    }
    case Kind::Object: {
        nlohmann::json out = nlohmann::json::object();
        for (auto& m : Members()) out.emplace(std::string(m.key), m.value.ToJson());
        return out;
    }
    }
    return nullptr;
}

// Receives the parser's events and lays the tree out in the arena. The values of
// the containers still open wait in `pending_`; a container is copied into the
// arena, in one piece, when it closes.
class SceneJsonBuilder {
public:
    SceneJsonBuilder(std::size_t textSize, SceneItemSink* items)
        : arena_(std::make_unique<std::pmr::monotonic_buffer_resource>(
              std::max<std::size_t>(4096, items ? 4096 : textSize * 2))),
          items_(items) {
        if (items) {
            itemBuffer_ = std::make_unique_for_overwrite<std::byte[]>(ITEM_BUFFER);
            itemArena_.emplace(itemBuffer_.get(), ITEM_BUFFER);
        }
    }

    SceneJson Finish() {
        if (tooDeep_)
            throw data_file::TooDeep("nested more than " + std::to_string(data_file::MAX_JSON_DEPTH) + " levels deep");
        SceneJson out;
        out.arena_ = std::move(arena_);
        out.root_ = root_;
        return out;
    }

    // The event interface nlohmann's sax_parse calls.
    bool null() { return Deliver(SceneValue{}); }
    bool boolean(bool b) {
        SceneValue v;
        v.kind_ = SceneValue::Kind::Boolean;
        v.boolean_ = b;
        return Deliver(v);
    }
    bool number_integer(std::int64_t n) {
        SceneValue v;
        v.kind_ = SceneValue::Kind::Integer;
        v.integer_ = n;
        return Deliver(v);
    }
    bool number_unsigned(std::uint64_t n) {
        SceneValue v;
        v.kind_ = SceneValue::Kind::Unsigned;
        v.unsigned_ = n;
        return Deliver(v);
    }
    bool number_float(double n, const std::string&) {
        SceneValue v;
        v.kind_ = SceneValue::Kind::Float;
        v.float_ = n;
        return Deliver(v);
    }
    bool string(std::string& s) {
        SceneValue v;
        v.kind_ = SceneValue::Kind::String;
        v.text_ = Copy(s);
        v.count_ = std::uint32_t(s.size());
        return Deliver(v);
    }
    bool binary(nlohmann::json::binary_t&) { return true; }  // JSON text holds none
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool key(std::string& k) {
        if (tooDeep_) return true;
        if (items_ && open_.size() == 1 && open_[0].second && k == "objects") items_->Restart();
        pending_.push_back({std::string_view(Copy(k), k.size()), SceneValue{}});
        return true;
    }
    bool end_object() {
        if (tooDeep_) return true;
        auto first = pending_.begin() + std::ptrdiff_t(open_.back().first);
        KeyOrder(first, pending_.end());
        // Of a repeated key the last value counts; after the stable sort it is the last of its run.
        auto* members = Allocate<SceneMember>(std::size_t(pending_.end() - first));
        std::uint32_t count = 0;
        for (auto it = first; it != pending_.end(); ++it)
            if (it + 1 == pending_.end() || (it + 1)->key != it->key) members[count++] = *it;
        SceneValue v;
        v.kind_ = SceneValue::Kind::Object;
        v.members_ = members;
        v.count_ = count;
        return Close(v);
    }
    bool end_array() {
        if (tooDeep_) return true;
        auto first = pending_.begin() + std::ptrdiff_t(open_.back().first);
        auto* items = Allocate<SceneValue>(std::size_t(pending_.end() - first));
        std::uint32_t count = 0;
        for (auto it = first; it != pending_.end(); ++it) items[count++] = it->value;
        SceneValue v;
        v.kind_ = SceneValue::Kind::Array;
        v.items_ = items;
        v.count_ = count;
        return Close(v);
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    bool Open(bool object) {
        // The same bound as every other reader of data files; the text is still read to
        // its end, so a syntax error further on is reported first, as there.
        if (tooDeep_ || open_.size() >= std::size_t(data_file::MAX_JSON_DEPTH)) {
            tooDeep_ = true;
            return true;
        }
        // The root object's "objects" list: its items go to the sink one by one.
        if (items_ && !object && open_.size() == 1 && open_[0].second && pending_.back().key == "objects")
            itemsOpen_ = true;
        open_.emplace_back(pending_.size(), object);
        return true;
    }

    bool Close(const SceneValue& v) {
        pending_.resize(open_.back().first);
        open_.pop_back();
        if (open_.size() == 1) itemsOpen_ = false;
        return Deliver(v);
    }

    bool Deliver(const SceneValue& v) {
        if (tooDeep_) return true;
        if (itemsOpen_ && open_.size() == 2) {
            items_->Item(v);
            itemArena_->release();
        } else if (open_.empty())
            root_ = v;
        else if (open_.back().second)
            pending_.back().value = v;  // the member whose key came last
        else
            pending_.push_back({{}, v});
        return true;
    }

    static void KeyOrder(std::vector<SceneMember>::iterator first, std::vector<SceneMember>::iterator last) {
        auto less = [](const SceneMember& a, const SceneMember& b) { return a.key < b.key; };
        if (last - first > 16) return std::stable_sort(first, last, less);
        // Most objects have a handful of keys: an insertion sort needs no scratch memory.
        for (auto it = first + (first != last); it < last; ++it)
            for (auto at = it; at != first && less(*at, *(at - 1)); --at) std::iter_swap(at, at - 1);
    }

    template <class T>
    T* Allocate(std::size_t n) {
        if (!n) return nullptr;
        std::pmr::memory_resource& from = itemsOpen_ ? static_cast<std::pmr::memory_resource&>(*itemArena_) : *arena_;
        return static_cast<T*>(from.allocate(n * sizeof(T), alignof(T)));
    }

    const char* Copy(const std::string& s) {
        char* out = Allocate<char>(s.size());
        if (out) std::memcpy(out, s.data(), s.size());
        return out;
    }

    std::unique_ptr<std::pmr::monotonic_buffer_resource> arena_;
    std::vector<SceneMember> pending_;
    std::vector<std::pair<std::size_t, bool>> open_;  // where each open container's values start; is it an object
    SceneValue root_;
    bool tooDeep_ = false;
    SceneItemSink* items_;
    bool itemsOpen_ = false;
    // An item of the list, given back as soon as the sink has it; the first block stays for the next.
    static constexpr std::size_t ITEM_BUFFER = 64 * 1024;
    std::unique_ptr<std::byte[]> itemBuffer_;
    std::optional<std::pmr::monotonic_buffer_resource> itemArena_;
};

SceneJson ParseSceneJson(std::string_view text, SceneItemSink* items) {
    SceneJsonBuilder builder(text.size(), items);
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return builder.Finish();
}

SceneJson ReadSceneJson(const std::filesystem::path& file, SceneItemSink* items) {
    std::string error;
    auto text = data_file::Read(file, error);
    if (!text) throw SceneLoadError(file.string(), "", "", "the file cannot be read: it " + error);
    try {
        return ParseSceneJson(*text, items);
    } catch (const data_file::TooDeep& e) {
        throw SceneLoadError(file.string(), "", "", std::string("not a usable scene: ") + e.what());
    } catch (const nlohmann::json::exception& e) {  // malformed text, or a number beyond any type (1E9999999999)
        throw SceneLoadError(file.string(), "", "", std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace engine::detail
