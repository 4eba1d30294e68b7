// Rich text and UTF-8: any bytes parse into spans, strip and count without
// reading out of bounds.
#include "harness.h"

#include "engine/render/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = fuzz::Text(data, size);
    (void)engine::ParseRichText(text, true);
    (void)engine::ParseRichText(text, false);
    (void)engine::CountUtf8(engine::StripRichText(text));
    for (size_t i = 0; i < text.size();) engine::DecodeUtf8(text, i);
    return 0;
}
