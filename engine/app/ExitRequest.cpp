/*
 * Keeps the first request to end the run; later calls return early, so a follow-on failure cannot
 * replace the original code and message.
 */
#include "engine/app/ExitRequest.h"

#include <utility>

namespace engine {

void ExitRequest::Request(int code, std::string message) {
    if (_requested)
        return;
    _requested = true;
    _code = code;
    _message = std::move(message);
}

} // namespace engine
