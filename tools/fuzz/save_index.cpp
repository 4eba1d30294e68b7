// The saved games' index: any bytes are an index or none, and an index read back
// from its own text is the same index.
#include "harness.h"

#include "saves/save_game_index.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto index = Larkspur::State::SaveGameCollection::FromJson(fuzz::Text(data, size));
    if (!index) return 0;
    const std::string text = index->ToJson();
    auto again = Larkspur::State::SaveGameCollection::FromJson(text);
    if (!again || again->ToJson() != text) std::abort();
    return 0;
}
