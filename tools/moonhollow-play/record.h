#pragma once
// One JSON-lines record of the QA player. Text that is not UTF-8 (a broken story's
// bytes) comes out as U+FFFD instead of throwing out of the handler that records it.
#include <nlohmann/json.hpp>

#include <string>

namespace Larkspur::Moonhollow::Play {

template <class Json>
std::string Record(const Json& body) {
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Larkspur::Moonhollow::Play
