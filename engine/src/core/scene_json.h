#pragma once
// The parse tree of a scene or template file: a compact, read-only tree made in
// one arena straight from the parser's events. A scene of thousands of objects
// is tens of thousands of values; here each is 16 bytes in an array with its
// siblings, keys and texts sit in the same arena, and nothing is freed one by
// one. An object's members are sorted by key, a repeated key keeping its last
// value, so the tree reads like the one nlohmann's parser makes.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <memory_resource>
#include <span>
#include <string_view>

namespace engine::detail {

struct SceneMember;

class SceneValue {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBoolean() const { return kind_ == Kind::Boolean; }
    bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned || kind_ == Kind::Float; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    bool Boolean() const { return boolean_; }
    float Float() const;
    std::string_view Text() const { return IsString() ? std::string_view(text_, count_) : std::string_view{}; }

    // The items of an array (empty for anything else).
    std::span<const SceneValue> Items() const {
        return IsArray() ? std::span<const SceneValue>(items_, count_) : std::span<const SceneValue>{};
    }
    std::size_t Size() const { return IsArray() || IsObject() ? count_ : 0; }
    const SceneValue& operator[](std::size_t i) const { return items_[i]; }

    // The members of an object in key order (empty for anything else).
    std::span<const SceneMember> Members() const;
    // The value of `key` in an object, or null when there is none.
    const SceneValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // A copy as an ordinary JSON value, for what outlives the tree.
    nlohmann::json ToJson() const;

private:
    friend class SceneJsonBuilder;

    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    std::uint32_t count_ = 0;  // text length, items or members
    union {
        std::int64_t integer_ = 0;
        std::uint64_t unsigned_;
        double float_;
        const char* text_;
        const SceneValue* items_;
        const SceneMember* members_;
    };
};

struct SceneMember {
    std::string_view key;
    SceneValue value;
};

inline std::span<const SceneMember> SceneValue::Members() const {
    return IsObject() ? std::span<const SceneMember>(members_, count_) : std::span<const SceneMember>{};
}

// A parsed file: the root value and the arena holding the tree.
class SceneJson {
public:
    const SceneValue& Root() const { return root_; }

private:
    friend class SceneJsonBuilder;
    std::unique_ptr<std::pmr::monotonic_buffer_resource> arena_;
    SceneValue root_;
};

// Takes each item of a scene file's list of objects (the root object's "objects")
// as soon as the parser has read it, while it is still in the cache; its memory
// is used again for the next item, and the list in the tree stays empty.
class SceneItemSink {
public:
    virtual ~SceneItemSink() = default;
    virtual void Item(const SceneValue& item) = 0;
    // The root object has "objects" once more: that list replaces the items so far.
    virtual void Restart() = 0;
};

// Parses JSON text (comments allowed) into a tree. Throws nlohmann::json's
// parse_error or out_of_range for malformed text, with the same message and
// position nlohmann's own parser gives, and data_file::TooDeep for nesting
// beyond data_file::MAX_JSON_DEPTH.
SceneJson ParseSceneJson(std::string_view text, SceneItemSink* items = nullptr);

// Reads and parses a scene or template file within the data file limits;
// throws SceneLoadError for a file that cannot be read or is not JSON.
SceneJson ReadSceneJson(const std::filesystem::path& file, SceneItemSink* items = nullptr);

}  // namespace engine::detail
