/*
 * Rethrows a stored exception to learn its type, then logs its message, or a general line if it
 * isn't a std::exception.
 */
#include "engine/event.h"

#include "engine/log.h"

#include <exception>

namespace engine::detail {

void ReportHandlerFailure(std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) { log::Error("An event handler failed: {}", e.what()); } catch (...) {
        log::Error("An event handler failed with an unknown error.");
    }
}

}  // namespace engine::detail
