#pragma once
// A large scene file for the loading benchmarks, written under a fresh assets
// root of its own, and the timed loop that loads it.
#include <cstddef>
#include <filesystem>
#include <string>

namespace benchmark {
class State;
}  // namespace benchmark

namespace bench {

// The two component types the scene is made of: `Mover` has a float "Speed"
// (and a string "Label" when `Labels` is set), `Marker` an int "Value".
struct SceneComponents {
    std::string Mover;
    std::string Marker;
    bool Labels = false;
};

// Writes "scenes/Large.json" of `objects` objects, in groups of ten with one
// piece in each group from a template, as repeated pieces are in the game's
// scenes. Returns the assets root; the caller removes it.
std::filesystem::path WriteLargeScene(int objects, const SceneComponents& components);

// Loads that scene from `assets` once a round of `state`, timing the load alone
// (counting and unloading are not timed). Returns how many objects the last
// load held.
std::size_t TimeLoadingLargeScene(benchmark::State& state, const std::filesystem::path& assets);

}  // namespace bench
