#pragma once
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Runs one callback at an engine boundary: a failure is logged with where it
// happened and the frame goes on.
template <class Describe, class F> void SafeCall(Describe&& describe, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogException(describe(), e);
    } catch (...) {
        LogUnknownException(describe());
    }
}

} // namespace engine
