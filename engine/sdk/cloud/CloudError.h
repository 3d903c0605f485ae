#pragma once
#include <stdexcept>

namespace engine {

// The failure of a cloud call; the message names the reason.
class CloudError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
