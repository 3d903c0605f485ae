#pragma once
#include <string>

namespace engine {

inline constexpr int AnonymousPlayerIdLength = 28;

// A fresh anonymous player id: 28 letters and digits drawn from a std::random_device seed.
std::string MakeAnonymousPlayerId();

} // namespace engine
