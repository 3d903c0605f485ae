#pragma once
#include <stdexcept>

namespace game {

// A stored profile text that is not JSON of a UserData; the message names the member.
class UserDataFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace game
