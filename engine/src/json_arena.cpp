/*
 * Hands out the memory resource of the innermost open Scope on this thread; scopes must close in
 * reverse order of opening.
 */
#include "engine/json_arena.h"

#include <stdexcept>

namespace engine {

namespace {
thread_local std::pmr::memory_resource* current = nullptr;
}

std::pmr::memory_resource& JsonArena::Current() {
    if (!current) throw std::logic_error("a parse tree is made outside its arena");
    return *current;
}

JsonArena::Scope::Scope() : resource_(64 * 1024), outer_(current) { current = &resource_; }

JsonArena::Scope::~Scope() { current = outer_; }

}  // namespace engine
