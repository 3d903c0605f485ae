#pragma once

namespace engine {

// Ad formats as the mediation SDK numbers them; Init takes them as flags.
enum class AdType { Interstitial = 1, Banner = 2, Rewarded = 4 };

constexpr const char* AdTypeName(AdType type) {
    switch (type) {
    case AdType::Interstitial:
        return "interstitial";
    case AdType::Banner:
        return "banner";
    case AdType::Rewarded:
        return "rewarded video";
    }
    return "unknown";
}

} // namespace engine
