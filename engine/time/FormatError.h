#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A text that should hold a date and time (or another formatted value) does not.
class FormatError : public std::runtime_error {
  public:
    explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine
