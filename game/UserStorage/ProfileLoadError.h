#pragma once
#include <stdexcept>
#include <string>

namespace game {

// UserStorage::Load could not come to a profile: the message says why.
class ProfileLoadError : public std::runtime_error {
  public:
    explicit ProfileLoadError(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace game
