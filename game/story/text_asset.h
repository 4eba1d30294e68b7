#pragma once
// A text asset: the text of a file under assets/, named by its asset path. Scene
// files give the path ("stories/Pimsy"); the text is read when the scene loads.
#include "engine/fields.h"

#include <string>

namespace Larkspur::Moonhollow {

struct TextAsset {
    std::string Path;  // empty for text made in code
    std::string Text;

    static TextAsset FromText(std::string text) { return TextAsset{"", std::move(text)}; }
};

}  // namespace Larkspur::Moonhollow

namespace engine {
// Scene files name a text asset by its path; reading the field loads the text.
template <>
struct FieldCodec<Larkspur::Moonhollow::TextAsset> {
    static void Read(const nlohmann::json& in, Larkspur::Moonhollow::TextAsset& out, FieldReadContext& ctx);
    static void Write(const Larkspur::Moonhollow::TextAsset& in, nlohmann::json& out, FieldWriteContext& ctx);
};
}  // namespace engine
