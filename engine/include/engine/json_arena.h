#pragma once
// A JSON parse tree kept in one arena. A large file is a tree of very many
// small values: made and freed one by one they cost the allocator more with
// every value (freeing a big tree makes it sort through all of them), while an
// arena hands out its memory in order and gives it all back at once.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory_resource>
#include <string>
#include <vector>

namespace engine {

// The arena the parse trees of this thread are made in, for as long as a
// JsonArena::Scope lives.
class JsonArena {
public:
    static std::pmr::memory_resource& Current();

    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::pmr::monotonic_buffer_resource resource_;
        std::pmr::memory_resource* outer_;
    };
};

// Allocates from the current arena; the arena frees everything when its scope ends.
template <class T>
struct ArenaAllocator {
    using value_type = T;
    ArenaAllocator() = default;
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(JsonArena::Current().allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T*, std::size_t) {}
    friend bool operator==(const ArenaAllocator&, const ArenaAllocator&) { return true; }
};

// A parse tree in the arena; it must not outlive the JsonArena::Scope it was made in.
using ArenaJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, double, ArenaAllocator>;

}  // namespace engine
