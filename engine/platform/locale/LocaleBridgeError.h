#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// The platform could not say what its locale is.
class LocaleBridgeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
