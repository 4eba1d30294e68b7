#include "story/text_asset.h"

#include "engine/runtime.h"

#include <nlohmann/json.hpp>

namespace engine {

void FieldCodec<Larkspur::Moonhollow::TextAsset>::Read(const nlohmann::json& in, Larkspur::Moonhollow::TextAsset& out,
                                                       FieldReadContext& ctx) {
    std::string path;
    FieldCodec<std::string>::Read(in, path, ctx);
    out.Path = path;
    out.Text.clear();
    // A missing asset is reported by the loader; the story then fails to load with a clear error.
    if (auto* runtime = Runtime::Current())
        if (auto bytes = runtime->GetAssets().LoadBytes(path)) out.Text = *bytes;
}

void FieldCodec<Larkspur::Moonhollow::TextAsset>::Write(const Larkspur::Moonhollow::TextAsset& in, nlohmann::json& out,
                                                        FieldWriteContext& ctx) {
    FieldCodec<std::string>::Write(in.Path, out, ctx);
}

}  // namespace engine
