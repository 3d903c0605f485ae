#pragma once

namespace engine {

// The kinds of cloud call, as fault plans and call counts name them.
enum class CloudCall { InitializeServices, SignInAnonymously, Save, Load, Quarantine };

inline constexpr int CloudCallKinds = 5;

} // namespace engine
