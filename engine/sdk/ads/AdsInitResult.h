#pragma once
#include <string>
#include <vector>

namespace engine {

// What the initialised event reports: the errors met while starting (none on success).
struct AdsInitResult {
    std::vector<std::string> errors;

    bool Succeeded() const { return errors.empty(); }
};

} // namespace engine
